-- The payments a cash receipt covers, in the order they were taken: EF cash, CH cheque, TC card; the
-- amount handed over in its currency, the rate and the amount in the document's currency. A cheque's bank
-- by its name when the desk stored its code.
CREATE OR REPLACE FUNCTION xopgetcajas_16(p_cctran text, p_ccnum integer)
RETURNS TABLE ("Tipo_Pago" text, "Moneda" text, "Valor" numeric, "Tasa" numeric, "Total" numeric, "Banco" text,
               "Numero_Ex" text)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT c.forma, c.idmoneda, c.pago, c.tasa, c.total, coalesce(b.nombre, c.banco, ''), coalesce(c.numero_ch, '')
      FROM cobros c
      LEFT JOIN bancos b ON b.idbanco = CASE WHEN c.banco ~ '^[0-9]{1,9}$' THEN c.banco::integer END
     WHERE c.cctran = p_cctran AND c.ccnum = p_ccnum
     ORDER BY c.idtabla;
END $$;
