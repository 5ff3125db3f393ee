-- Withdraws the authorization of one line of a special list (right VX02); it waits again.
CREATE OR REPLACE FUNCTION xopsetlistasprecios_04(p_idtabla integer, p_idusuario text DEFAULT NULL)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    RETURN QUERY SELECT lista_especial_autorizar(v_usuario, p_idtabla, false);
END $$;
