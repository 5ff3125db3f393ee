-- The session load stamps the last login of the session's user.
CREATE OR REPLACE FUNCTION xopsetultimoingreso()
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    UPDATE usuarios SET lastlogin = localtimestamp WHERE idusuario = v_usuario;
    RETURN QUERY SELECT ''::text;
END $$;
