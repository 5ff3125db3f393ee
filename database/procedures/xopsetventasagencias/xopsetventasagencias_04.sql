-- Withdraws an invoice series from an agency.
CREATE OR REPLACE FUNCTION xopsetventasagencias_04(p_idagencia integer, p_serie text, p_idusuario text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
BEGIN
    RETURN QUERY SELECT asignar_a_agencia(sesion_usuario(p_idusuario), p_idagencia, false, p_serie, true);
END $$;
