-- The groups of the main menu of a module, in their order.
CREATE OR REPLACE FUNCTION xopgetmenu_a(p_idmodulo text DEFAULT 'KQ')
RETURNS TABLE ("IdMenu" text, "Nombre" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT g.idmenu, g.nombre
    FROM menu_grupos g
    WHERE g.idmodulo = coalesce(p_idmodulo, 'KQ')
    ORDER BY g.orden, g.idmenu
$$;
