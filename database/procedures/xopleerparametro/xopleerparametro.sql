-- The value of a key of parametros (Null when missing), for a session's user only: the certifier's
-- users and keys and the service accounts are kept there, and the login reads no table of them.
CREATE OR REPLACE FUNCTION xopleerparametro(p_parametro text)
RETURNS TABLE ("Valor" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT (SELECT p.valor FROM parametros p WHERE p.parametro = p_parametro);
END $$;
