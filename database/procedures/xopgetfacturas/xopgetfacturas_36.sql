-- The cash receipts that paid an invoice, oldest first: the receipt recorded for it at the desk and any
-- receipt covering one of its payments. No row for an invoice paid on credit.
CREATE OR REPLACE FUNCTION xopgetfacturas_36(p_serie text, p_numero integer)
RETURNS TABLE ("Cxc_Transaccion" text, "Numero" integer) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT r.cctran, r.ccnum
      FROM recibos_caja r
     WHERE (r.cctran, r.ccnum) IN (SELECT d.cctran, d.ccnum FROM recibos_caja_documentos d
                                    WHERE d.serie_f = p_serie AND d.numero_f = p_numero
                                   UNION
                                   SELECT c.cctran, c.ccnum FROM cobros c
                                    WHERE c.serie_f = p_serie AND c.numero_f = p_numero AND c.cctran IS NOT NULL)
     ORDER BY r.fecha, r.cctran, r.ccnum;
END $$;
