-- Whether a user holds a right (a menu or action code), as xopPermisos answers it.
CREATE OR REPLACE FUNCTION permiso_usuario(p_usuario text, p_codigo text) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT EXISTS (SELECT 1 FROM usuarios_permisos p WHERE p.idusuario = p_usuario AND p.idmenu = p_codigo AND p.especial = '')
$$;
