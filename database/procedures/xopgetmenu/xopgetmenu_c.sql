-- Options of every group whose caption or code contains the text typed, letter case aside.
-- The text is matched literally: % and _ are not patterns here.
CREATE OR REPLACE FUNCTION xopgetmenu_c(p_consulta text, p_idmodulo text DEFAULT 'KQ')
RETURNS TABLE ("IdTabla" integer, "IdMenu" text, "Nombre" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT o.idtabla, o.idmenu, o.nombre
    FROM menu_opciones o
    JOIN menu_grupos g ON g.idmenu = o.idpadre
    WHERE o.activo
      AND g.idmodulo = coalesce(p_idmodulo, 'KQ')
      AND (strpos(lower(o.nombre), lower(btrim(coalesce(p_consulta, '')))) > 0
           OR upper(o.idmenu) = upper(btrim(coalesce(p_consulta, ''))))
    ORDER BY g.orden, o.orden, o.idtabla
$$;
