-- Changes a delivery address of the customer; the principal one is changed only from the customer.
CREATE OR REPLACE FUNCTION xopsetclientesdirecciones_03(p_iddireccion integer, p_estado text, p_idcliente text, p_linea1 text, p_linea2 text, p_idpais text, p_idestado text, p_idciudad text, p_cp text, p_idusuario text)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_pais text := nullif(upper(btrim(coalesce(p_idpais, ''))), '');
    v_estado text := nullif(btrim(coalesce(p_idestado, '')), '');
    v_ciudad text := nullif(btrim(coalesce(p_idciudad, '')), '');
    v_cp text;
    v_error text;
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
    UPDATE clientes_direcciones
       SET direccion1 = p_linea1, direccion2 = coalesce(p_linea2, ''), estado = CASE WHEN p_estado = 'I' THEN 'I' ELSE 'A' END,
           idpais = v_pais, idestado = v_estado, idciudad = v_ciudad, codigopostal = v_cp,
           departamento = (SELECT e.nombre FROM estados e WHERE e.idpais = v_pais AND e.idestado = v_estado),
           municipio = (SELECT c.nombre FROM ciudades c WHERE c.idpais = v_pais AND c.idestado = v_estado AND c.idciudad = v_ciudad),
           idusuariomodifica = v_usuario, fechamodifica = localtimestamp
     WHERE iddireccion = p_iddireccion AND idcliente = p_idcliente AND tipo = 'E';
    IF NOT FOUND THEN
        RETURN QUERY SELECT 'LA DIRECCION DE ENTREGA NO EXISTE'::text;
        RETURN;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
