-- Adds a delivery address to a customer.
CREATE OR REPLACE FUNCTION xopsetclientesdirecciones_02(p_estado text, p_idcliente text, p_linea1 text, p_linea2 text, p_idpais text, p_idestado text, p_idciudad text, p_cp text, p_idusuario text)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_pais text := nullif(upper(btrim(coalesce(p_idpais, ''))), '');
    v_estado text := nullif(btrim(coalesce(p_idestado, '')), '');
    v_ciudad text := nullif(btrim(coalesce(p_idciudad, '')), '');
    v_cp text;
    v_error text;
    v_id integer;
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC6') THEN
        RETURN QUERY SELECT texto_sin_acceso('VC6');
        RETURN;
    END IF;
    PERFORM 1 FROM clientes WHERE idcliente = p_idcliente FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT 'EL CLIENTE NO EXISTE'::text;
        RETURN;
    END IF;
    v_error := revisar_direccion(p_linea1, p_linea2, v_pais, v_estado, v_ciudad);
    IF v_error IS NOT NULL THEN
        RETURN QUERY SELECT v_error;
        RETURN;
    END IF;
    -- In Guatemala the postal code is the city's code, whatever the box showed.
    v_cp := CASE WHEN v_pais = 'GT' THEN v_ciudad ELSE nullif(btrim(coalesce(p_cp, '')), '') END;
    INSERT INTO clientes_direcciones (idcliente, tipo, direccion1, direccion2, estado, idusuariocrea)
    VALUES (p_idcliente, 'E', p_linea1, coalesce(p_linea2, ''), CASE WHEN p_estado = 'I' THEN 'I' ELSE 'A' END, v_usuario)
    RETURNING iddireccion INTO v_id;
    UPDATE clientes_direcciones SET idpais = v_pais, idestado = v_estado, idciudad = v_ciudad, codigopostal = v_cp,
           departamento = (SELECT e.nombre FROM estados e WHERE e.idpais = v_pais AND e.idestado = v_estado),
           municipio = (SELECT c.nombre FROM ciudades c WHERE c.idpais = v_pais AND c.idestado = v_estado AND c.idciudad = v_ciudad)
     WHERE iddireccion = v_id;
    RETURN QUERY SELECT ''::text;
END $$;
