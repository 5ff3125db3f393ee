-- Password change of the session's user: ERROR 0 when the current password is wrong (or the new one
-- is empty), 1 when changed. Passwords are compared and stored lower-cased, as the login box sends them.
CREATE OR REPLACE FUNCTION xopsetusuarios_02(p_idusuario text, p_clave text, p_nueva text)
RETURNS TABLE ("ERROR" integer, "ERRDESC" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    actual text;
BEGIN
    SELECT clave INTO actual FROM usuarios WHERE idusuario = v_usuario AND activo FOR UPDATE;
    IF NOT FOUND OR NOT clave_valida(actual, p_clave) THEN
        RETURN QUERY SELECT * FROM rechazo_error(0, 'CLAVE ACTUAL INVALIDA');
        RETURN;
    END IF;
    IF coalesce(btrim(p_nueva), '') = '' THEN
        RETURN QUERY SELECT * FROM rechazo_error(0, 'LA NUEVA CLAVE NO PUEDE ESTAR VACIA');
        RETURN;
    END IF;
    UPDATE usuarios
       SET clave = hash_clave(btrim(p_nueva)), resetpassword = false,
           idusuariomodifica = v_usuario, fechamodifica = localtimestamp
     WHERE idusuario = v_usuario;
    RETURN QUERY SELECT 1, ''::text;
END $$;
