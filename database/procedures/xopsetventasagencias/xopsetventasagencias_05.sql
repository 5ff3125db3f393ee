-- Gives an agency a warehouse whose stock it sells.
CREATE OR REPLACE FUNCTION xopsetventasagencias_05(p_idagencia integer, p_idbodega text, p_idusuario text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
BEGIN
    RETURN QUERY SELECT asignar_a_agencia(sesion_usuario(p_idusuario), p_idagencia, true, p_idbodega, false);
END $$;
