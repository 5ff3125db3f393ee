-- Deletes a delivery address no order names; the principal address stays.
CREATE OR REPLACE FUNCTION xopsetclientesdirecciones_04(p_iddireccion integer)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario();
    v_tipo text;
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC6') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VC6'));
        RETURN;
    END IF;
    SELECT d.tipo INTO v_tipo FROM clientes_direcciones d WHERE d.iddireccion = p_iddireccion FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('LA DIRECCION NO EXISTE');
        RETURN;
    END IF;
    IF v_tipo = 'P' THEN
        RETURN QUERY SELECT * FROM rechazo('NO PUEDE ELIMINAR LA DIRECCION PRINCIPAL');
        RETURN;
    END IF;
    IF EXISTS (SELECT 1 FROM pedidos_enc WHERE iddireccion = p_iddireccion) THEN
        RETURN QUERY SELECT * FROM rechazo('LA DIRECCION ESTA EN PEDIDOS Y NO PUEDE ELIMINARSE, MARQUELA INACTIVA');
        RETURN;
    END IF;
    DELETE FROM clientes_direcciones WHERE iddireccion = p_iddireccion;
    RETURN QUERY SELECT ''::text;
END $$;
