-- The value of a key of parametros (Null when missing), for a session's user only: the certifier's
-- users and keys and the service accounts are kept there, and the login reads no table of them. A
-- secret goes only to a user whose rights use it (parametro_legible); anyone else is answered Null, as
-- for a missing key, so a window that merely reads the settings goes on as without them.
CREATE OR REPLACE FUNCTION xopleerparametro(p_parametro text)
RETURNS TABLE ("Valor" text) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    IF NOT parametro_legible(v_usuario, p_parametro) THEN
        RETURN QUERY SELECT NULL::text;
        RETURN;
    END IF;
    RETURN QUERY SELECT (SELECT p.valor FROM parametros p WHERE p.parametro = p_parametro);
END $$;
