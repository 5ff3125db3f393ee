-- Records a lost sale for xopSetVentaPerdida '01' (the counter: a counter customer's number, none when
-- 0 or absent) and '02' (order entry: a customer of the catalog). The server stamps the agency (the user's), the date, the price of the
-- general list in the customer's price region (the general region otherwise), the total, and the
-- stock the agency's warehouses held for sale. Answers the refusal, or ''.
CREATE OR REPLACE FUNCTION venta_perdida_registrar(
    p_usuario text, p_mostrador boolean, p_idcliente text, p_tcliente integer, p_cantidad numeric, p_idpresentacion integer, p_serie text)
RETURNS text LANGUAGE plpgsql AS $$
DECLARE
    v_serie series_pedidos%ROWTYPE;
    v_agencia integer;
    v_zona integer := 0;
    v_precio numeric;
    v_existencia numeric;
BEGIN
    IF coalesce(p_cantidad, 0) <= 0 THEN RETURN 'LA CANTIDAD DEBE SER MAYOR A CERO'; END IF;
    IF NOT EXISTS (SELECT 1 FROM presentaciones WHERE idpresentacion = p_idpresentacion) THEN
        RETURN 'LA PRESENTACION ' || coalesce(p_idpresentacion::text, '') || ' NO EXISTE';
    END IF;
    SELECT * INTO v_serie FROM series_pedidos WHERE serie = p_serie;
    IF NOT FOUND THEN RETURN 'LA SERIE DE PEDIDOS ' || coalesce(p_serie, '') || ' NO EXISTE'; END IF;
    IF p_mostrador THEN
        -- The counter's series have no user list: the counter itself is what the user sells at.
        IF v_serie.tipo <> 'POS' THEN RETURN 'LA SERIE ' || p_serie || ' NO ES DE PUNTO DE VENTA'; END IF;
    ELSE
        SELECT c.idzona INTO v_zona FROM clientes c WHERE c.idcliente = p_idcliente;
        IF NOT FOUND THEN RETURN 'EL CLIENTE ' || coalesce(p_idcliente, '') || ' NO EXISTE'; END IF;
        IF NOT EXISTS (SELECT 1 FROM series_pedidos_usuarios WHERE serie = p_serie AND idusuario = p_usuario) THEN
            RETURN 'NO TIENE ACCESO A LA SERIE ' || p_serie;
        END IF;
    END IF;
    SELECT u.idagencia INTO v_agencia FROM usuarios u WHERE u.idusuario = p_usuario;
    SELECT d.precio INTO v_precio FROM listas_precios_det d
    WHERE d.idlistaprecios = 0 AND d.idpresentacion = p_idpresentacion AND d.idzona IN (0, coalesce(v_zona, 0))
    ORDER BY d.idzona DESC LIMIT 1;
    SELECT coalesce(sum(e.existencia - e.reserva), 0) INTO v_existencia
    FROM existencias e JOIN bodegas b ON b.idbodega = e.idbodega
    WHERE e.idpresentacion = p_idpresentacion AND b.idagencia = v_agencia;
    INSERT INTO ventas_perdidas (idagencia, idpresentacion, cantidad, precio, total, existencia, idcliente, tcliente,
                                 serie, idusuario)
    VALUES (v_agencia, p_idpresentacion, p_cantidad, coalesce(v_precio, 0), round(coalesce(v_precio, 0) * p_cantidad, 2),
            v_existencia, CASE WHEN NOT p_mostrador THEN p_idcliente END,
            CASE WHEN p_mostrador THEN nullif(p_tcliente, 0) END, p_serie, p_usuario);
    RETURN '';
END $$;
