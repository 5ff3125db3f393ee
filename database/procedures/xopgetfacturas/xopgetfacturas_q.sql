-- The valid invoices summed per customer. FECHA carries the customer's code (the layout relabels the
-- column "CODIGO"); SERIE is one blank group, so the whole range is one total.
CREATE OR REPLACE FUNCTION xopgetfacturas_q(p_fecha_inicial text, p_fecha_final text, p_idmoneda text DEFAULT '', p_vinicial text DEFAULT '', p_vfinal text DEFAULT '', p_series text DEFAULT '')
RETURNS TABLE ("SERIE" text, "NUMERO" integer, "FECHA" text, "CLIENTE" text, "NIT" text, "PAGO" text,
               "DIAS" integer, "PERCEPCION" numeric, "VBRUTA" numeric, "IMPUESTO" numeric, "VNETA" numeric,
               "REPORTDATE" timestamp)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM reporte_facturacion_acceso();
    RETURN QUERY
    SELECT ''::text, NULL::integer, f.idcliente, max(f.tnombre), max(f.tnit), NULL::text, NULL::integer,
           sum(f.otros), sum(f.total - f.iva - f.otros), sum(f.iva), sum(f.total), localtimestamp::timestamp
    FROM facturas_reporte(p_fecha_inicial, p_fecha_final, p_idmoneda, p_vinicial, p_vfinal, p_series) f
    WHERE f.estado = 'V'
    GROUP BY f.idcliente
    ORDER BY f.idcliente;
END $$;
