-- Sales for commissions: the invoices of a date range (both days included) in one currency, of the sellers
-- and invoice series listed (an empty list is every one), cash and credit apart. A cancelled invoice is
-- listed with nothing to pay commission on. ccTran is the series' receivables transaction.
CREATE OR REPLACE FUNCTION xopgetfacturas_38(p_fecha_inicial text, p_fecha_final text, p_rvendedores text DEFAULT '',
                                             p_rseries text DEFAULT '', p_idmoneda text DEFAULT 'Q')
RETURNS TABLE ("ccTran" text, "Serie" text, "Numero" integer, "Fecha" timestamp, "Estado" text, "Cliente" text,
               "Contado" numeric, "Credito" numeric, "Vendedor" text, "Usuario" text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_vendedores text[] := comisiones_lista(p_rvendedores);
    v_series text[] := comisiones_lista(p_rseries);
BEGIN
    PERFORM reporte_comisiones_acceso('VR14');
    RETURN QUERY
    SELECT coalesce(s.cxc_transaccion, ''), f.serie, f.numero, f.fecha, f.estado::text, f.tnombre,
           CASE WHEN f.estado = 'V' AND t.contado THEN f.total ELSE 0 END,
           CASE WHEN f.estado = 'V' AND NOT t.contado THEN f.total ELSE 0 END,
           coalesce(f.idvendedor || ' - ' || v.nombre, f.idvendedor, ''), f.idusuario
    FROM facturas_enc f
    JOIN series_facturas s ON s.serie = f.serie
    JOIN tipo_pago t ON t.idtipopago = f.idtipopago
    LEFT JOIN vendedores v ON v.idvendedor = f.idvendedor
    WHERE f.fecha >= p_fecha_inicial::date AND f.fecha < p_fecha_final::date + 1
      AND f.idmoneda = trim(coalesce(p_idmoneda, ''))
      AND (v_vendedores IS NULL OR f.idvendedor = ANY (v_vendedores))
      AND (v_series IS NULL OR f.serie = ANY (v_series))
    ORDER BY f.serie, f.numero;
END $$;
