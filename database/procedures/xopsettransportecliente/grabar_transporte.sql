-- Creates a transport firm (p_nuevo; the database gives its code) or changes the firm p_idtran: '' or the
-- refusal. The right VC11 goes before the firm's checks.
CREATE OR REPLACE FUNCTION grabar_transporte(p_usuario text, p_nuevo boolean, p_idtran integer, p_nombre text, p_direccion text,
                                             p_telefono text, p_contacto text)
RETURNS text LANGUAGE plpgsql AS $$
DECLARE
    v_error text := CASE WHEN NOT usuario_tiene_acceso(p_usuario, 'VC11') THEN texto_sin_acceso('VC11')
                         ELSE revisar_transporte(p_nombre, p_direccion, p_telefono, p_contacto) END;
BEGIN
    IF v_error IS NOT NULL THEN RETURN v_error; END IF;
    IF p_nuevo THEN
        INSERT INTO transporte_cliente (nombre, direccion, telefono, contacto, usuario, fecha)
        VALUES (p_nombre, p_direccion, p_telefono, p_contacto, p_usuario, localtimestamp);
        RETURN '';
    END IF;
    UPDATE transporte_cliente
       SET nombre = p_nombre, direccion = p_direccion, telefono = p_telefono, contacto = p_contacto, usuario = p_usuario,
           fecha = localtimestamp
     WHERE idtran = p_idtran;
    RETURN CASE WHEN FOUND THEN '' ELSE 'EL TRANSPORTE NO EXISTE' END;
END $$;
