-- 'E': the card payments taken (TCNumero holds at most the last four digits).
CREATE OR REPLACE FUNCTION xopgetpedidospos_e(p_serie text, p_numero integer)
RETURNS TABLE ("IDTABLA" bigint, "TCNumero" text, "Valor" numeric) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    RETURN QUERY
    SELECT c.idtabla, coalesce(c.tcnumero, ''), c.total FROM cobros c
     WHERE c.serie = p_serie AND c.numero = p_numero AND c.forma = 'TC' ORDER BY c.idtabla;
END $$;
