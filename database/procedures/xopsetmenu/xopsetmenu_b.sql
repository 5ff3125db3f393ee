-- Removes a menu row from the favourites of the session's user, and from no one else's.
CREATE OR REPLACE FUNCTION xopsetmenu_b(p_idtabla integer, p_idusuario text DEFAULT NULL)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    DELETE FROM menu_favoritos WHERE idtabla = p_idtabla AND idusuario = v_usuario;
    RETURN QUERY SELECT ''::text;
END $$;
