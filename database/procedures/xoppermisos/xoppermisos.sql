-- Whether the session's user holds the right to a code (and special code): ERROR 1 = allowed, 0 = refused.
-- @USUARIO may only name that user.
CREATE OR REPLACE FUNCTION xoppermisos(p_usuario text, p_idmenu text, p_especial text DEFAULT '')
RETURNS TABLE ("ERROR" integer) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario(p_usuario);
BEGIN
    RETURN QUERY
    SELECT CASE WHEN EXISTS (
        SELECT 1 FROM usuarios_permisos p
        WHERE p.idusuario = v_usuario AND p.idmenu = upper(btrim(p_idmenu)) AND p.especial = coalesce(p_especial, ''))
    THEN 1 ELSE 0 END;
END $$;
