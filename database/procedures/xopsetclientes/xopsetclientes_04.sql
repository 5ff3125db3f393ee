-- Deletes a contact.
CREATE OR REPLACE FUNCTION xopsetclientes_04(p_idcontacto integer, p_idusuario text)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC6', 'VO1') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VC6'));
        RETURN;
    END IF;
    DELETE FROM clientes_contactos WHERE idcontacto = p_idcontacto;
    RETURN QUERY SELECT ''::text;
END $$;
