-- Whether an active user holds the right to a code (and special code): ERROR 1 = allowed, 0 = refused.
CREATE OR REPLACE FUNCTION xoppermisos(p_usuario text, p_idmenu text, p_especial text DEFAULT '')
RETURNS TABLE ("ERROR" integer) LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN EXISTS (
        SELECT 1 FROM usuarios_permisos p JOIN usuarios u ON u.idusuario = p.idusuario
        WHERE u.activo AND p.idusuario = p_usuario AND p.idmenu = upper(btrim(p_idmenu))
          AND p.especial = coalesce(p_especial, ''))
    THEN 1 ELSE 0 END
$$;
