-- Creates a transport firm; the database gives its code.
CREATE OR REPLACE FUNCTION xopsettransportecliente_01(p_nombre text, p_direccion text, p_telefono text, p_contacto text,
                                                      p_usuario text)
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
    INSERT INTO transporte_cliente (nombre, direccion, telefono, contacto, usuario, fecha)
    VALUES (p_nombre, p_direccion, p_telefono, p_contacto, v_usuario, localtimestamp);
    RETURN QUERY SELECT ''::text;
END $$;
