-- Lets an agency use an invoice series.
CREATE OR REPLACE FUNCTION xopsetventasagencias_06(p_idagencia integer, p_serie text, p_idusuario text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
BEGIN
    RETURN QUERY SELECT asignar_a_agencia(sesion_usuario(p_idusuario), p_idagencia, false, p_serie, false);
END $$;
