-- 'H': the cash payments taken.
CREATE OR REPLACE FUNCTION xopgetfacturas_h(p_serie text, p_numero integer)
RETURNS TABLE ("IDTABLA" bigint, "IDMONEDA" text, "PAGO" numeric, "TASA" numeric, "TOTAL" numeric) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    RETURN QUERY
    SELECT c.idtabla, c.idmoneda, c.pago, c.tasa, c.total FROM cobros c
     WHERE c.serie = p_serie AND c.numero = p_numero AND c.forma = 'EF' ORDER BY c.idtabla;
END $$;
