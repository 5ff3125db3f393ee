-- Collections for commissions: what each cash receipt of the range applied to each invoice, for the
-- sellers (of the invoice), receipt transactions (rDocumentos) and charge transactions (rSeries, the
-- invoice's receivables transaction) listed, an empty list being every one; in the invoices' currency.
CREATE OR REPLACE FUNCTION xopgetcobrosrecibos_08(p_fecha_inicial text, p_fecha_final text, p_rvendedores text DEFAULT '',
                                                  p_rdocumentos text DEFAULT '', p_rseries text DEFAULT '',
                                                  p_idmoneda text DEFAULT 'Q')
RETURNS TABLE ("ccTran" text, "Transaccion" text, "Numero" integer, "Fecha" timestamp, "Cliente" text, "Valor" numeric,
               "TrAbo" text, "SerieF" text, "NumeroF" integer, "Vendedor" text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_vendedores text[] := comisiones_lista(p_rvendedores);
    v_documentos text[] := comisiones_lista(p_rdocumentos);
    v_cargos text[] := comisiones_lista(p_rseries);
BEGIN
    PERFORM reporte_comisiones_acceso('VR14');
    RETURN QUERY
    SELECT r.cctran, coalesce(x.descripcion, r.cctran), r.ccnum, r.fecha,
           coalesce(r.idcliente || ' - ' || c.nombre, f.tnombre), d.valor, coalesce(s.cxc_transaccion, ''), d.serie_f, d.numero_f,
           coalesce(f.idvendedor || ' - ' || v.nombre, f.idvendedor, '')
    FROM recibos_caja r
    JOIN recibos_caja_documentos d ON d.cctran = r.cctran AND d.ccnum = r.ccnum
    JOIN facturas_enc f ON f.serie = d.serie_f AND f.numero = d.numero_f
    JOIN series_facturas s ON s.serie = f.serie
    LEFT JOIN sistema_xop.cxc_transacciones x ON x.codigo = r.cctran
    LEFT JOIN clientes c ON c.idcliente = r.idcliente
    LEFT JOIN vendedores v ON v.idvendedor = f.idvendedor
    WHERE r.fecha >= p_fecha_inicial::date AND r.fecha < p_fecha_final::date + 1
      AND f.idmoneda = trim(coalesce(p_idmoneda, ''))
      AND (v_vendedores IS NULL OR f.idvendedor = ANY (v_vendedores))
      AND (v_documentos IS NULL OR r.cctran = ANY (v_documentos))
      AND (v_cargos IS NULL OR s.cxc_transaccion = ANY (v_cargos))
    ORDER BY r.fecha, r.cctran, r.ccnum, d.serie_f, d.numero_f;
END $$;
