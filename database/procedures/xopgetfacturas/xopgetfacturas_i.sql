-- 'I': the cheques taken.
CREATE OR REPLACE FUNCTION xopgetfacturas_i(p_serie text, p_numero integer)
RETURNS TABLE ("IDTABLA" bigint, "BANCO" text, "NUMERO_CH" text, "IDMONEDA" text, "TASA" numeric, "PAGO" numeric, "TOTAL" numeric)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    RETURN QUERY
    SELECT c.idtabla, c.banco, c.numero_ch, c.idmoneda, c.tasa, c.pago, c.total FROM cobros c
     WHERE c.serie = p_serie AND c.numero = p_numero AND c.forma = 'CH' ORDER BY c.idtabla;
END $$;
