-- How a receipt was paid: each payment's kind (EF cash, CH cheque, TC card), bank, cheque or card number
-- and amount, and the authorization as the deposit number.
CREATE OR REPLACE FUNCTION xopconsultascc_c(p_cxc_transaccion text, p_numero integer)
RETURNS TABLE ("TIPO" text, "BANCO" text, "NUMERO_EX" text, "VALOR" numeric, "NUMERO_DEPOSITO" text)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM reporte_comisiones_acceso('VR14');
    RETURN QUERY
    SELECT c.forma, coalesce(c.banco, ''), coalesce(c.numero_ch, c.tcnumero, ''), c.total, coalesce(c.autorizacion, '')
    FROM cobros c
    WHERE c.cctran = p_cxc_transaccion AND c.ccnum = p_numero
    ORDER BY c.idtabla;
END $$;
