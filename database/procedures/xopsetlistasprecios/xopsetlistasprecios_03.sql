-- Authorizes one pending line of a special list (right VX02); of two supervisors ticking it at once one
-- authorizes it and the other is told it already is.
CREATE OR REPLACE FUNCTION xopsetlistasprecios_03(p_idtabla integer, p_idusuario text DEFAULT NULL)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    RETURN QUERY SELECT lista_especial_autorizar(v_usuario, p_idtabla, true);
END $$;
