-- The options of a group the session's user holds a right for; the group 'FV' is the user's favourites.
CREATE OR REPLACE FUNCTION xopgetmenu_b(p_idpadre text, p_idusuario text, p_idmodulo text DEFAULT 'KQ')
RETURNS TABLE ("IdTabla" integer, "IdMenu" text, "Nombre" text) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    RETURN QUERY
    SELECT o.idtabla, o.idmenu, o.nombre
    FROM menu_opciones o
    JOIN menu_grupos g ON g.idmenu = o.idpadre
    LEFT JOIN menu_favoritos f ON f.idtabla = o.idtabla AND f.idusuario = v_usuario
    WHERE o.activo
      AND g.idmodulo = coalesce(p_idmodulo, 'KQ')
      AND CASE WHEN p_idpadre = 'FV' THEN f.idusuario IS NOT NULL ELSE o.idpadre = p_idpadre END
      AND EXISTS (SELECT 1 FROM usuarios_permisos p
                  WHERE p.idusuario = v_usuario AND p.idmenu = o.idmenu AND p.especial = '')
    ORDER BY CASE WHEN p_idpadre = 'FV' THEN g.orden ELSE 0 END, o.orden, o.idtabla;
END $$;
