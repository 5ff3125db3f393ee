-- Whether a user holds the right to a menu option (no special code).
CREATE OR REPLACE FUNCTION usuario_tiene_permiso(p_usuario text, p_idmenu text) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT EXISTS (SELECT 1 FROM usuarios_permisos WHERE idusuario = p_usuario AND idmenu = p_idmenu AND especial = '')
$$;
