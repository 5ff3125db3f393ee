-- Adds a menu row to the session's user's favourites; adding it twice keeps one.
CREATE OR REPLACE FUNCTION xopsetmenu_a(p_idusuario text, p_idtabla integer)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    IF NOT EXISTS (SELECT 1 FROM menu_opciones WHERE idtabla = p_idtabla) THEN
        RETURN QUERY SELECT * FROM rechazo('OPCION DE MENU INVALIDA');
        RETURN;
    END IF;
    INSERT INTO menu_favoritos (idusuario, idtabla) VALUES (v_usuario, p_idtabla)
    ON CONFLICT DO NOTHING;
    RETURN QUERY SELECT ''::text;
END
$$;
