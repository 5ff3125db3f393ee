-- The documents a receipt paid: each invoice's transaction, its description, number, date and the amount
-- applied. An invoice pays nothing.
CREATE OR REPLACE FUNCTION xopconsultascc_b(p_cxc_transaccion text, p_numero integer)
RETURNS TABLE ("TRANSACCION" text, "DESCRIPCION" text, "NUMERO" integer, "FECHA" timestamp, "VALOR" numeric)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM reporte_comisiones_acceso('VR14');
    RETURN QUERY
    SELECT coalesce(s.cxc_transaccion, ''), coalesce(x.descripcion, ''), d.numero_f, f.fecha, d.valor
    FROM recibos_caja_documentos d
    JOIN facturas_enc f ON f.serie = d.serie_f AND f.numero = d.numero_f
    JOIN series_facturas s ON s.serie = f.serie
    LEFT JOIN sistema_xop.cxc_transacciones x ON x.codigo = s.cxc_transaccion
    WHERE d.cctran = p_cxc_transaccion AND d.ccnum = p_numero
    ORDER BY d.serie_f, d.numero_f;
END $$;
