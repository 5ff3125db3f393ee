-- Changes a transport firm.
CREATE OR REPLACE FUNCTION xopsettransportecliente_02(p_idtran integer, p_nombre text, p_direccion text, p_telefono text,
                                                      p_contacto text, p_usuario text)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_usuario);
    v_error text;
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC11') THEN
        RETURN QUERY SELECT texto_sin_acceso('VC11');
        RETURN;
    END IF;
    v_error := revisar_transporte(p_nombre, p_direccion, p_telefono, p_contacto);
    IF v_error IS NOT NULL THEN
        RETURN QUERY SELECT v_error;
        RETURN;
    END IF;
    UPDATE transporte_cliente
       SET nombre = p_nombre, direccion = p_direccion, telefono = p_telefono, contacto = p_contacto, usuario = v_usuario,
           fecha = localtimestamp
     WHERE idtran = p_idtran;
    IF NOT FOUND THEN
        RETURN QUERY SELECT 'EL TRANSPORTE NO EXISTE'::text;
        RETURN;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
