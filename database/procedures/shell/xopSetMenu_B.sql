-- Removes a menu row from the favourites of the user who asks, and from no one else's.
CREATE OR REPLACE FUNCTION xopsetmenu_b(p_idtabla integer, p_idusuario text)
RETURNS TABLE ("Error" text) LANGUAGE sql AS $$
    WITH borrados AS (
        DELETE FROM menu_favoritos WHERE idtabla = p_idtabla AND idusuario = p_idusuario RETURNING 1
    )
    SELECT ''::text FROM (SELECT count(*) FROM borrados) AS b
$$;
