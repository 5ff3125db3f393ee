-- Whether a user holds the right to any of the menu options (no special code), and the refusal that
-- names the first of them.
CREATE OR REPLACE FUNCTION usuario_tiene_acceso(p_usuario text, VARIADIC p_opciones text[]) RETURNS boolean LANGUAGE sql STABLE AS $$
    SELECT EXISTS (SELECT 1 FROM usuarios_permisos p
                    WHERE p.idusuario = p_usuario AND p.idmenu = ANY (p_opciones) AND p.especial = '')
$$;
