-- Honduras, per series and day: exempt, taxed, ISV and gross of the valid invoices.
CREATE OR REPLACE FUNCTION xopgetfacturas_50(p_fecha_inicial text, p_fecha_final text, p_idmoneda text DEFAULT '', p_vinicial text DEFAULT '', p_vfinal text DEFAULT '', p_series text DEFAULT '')
RETURNS TABLE ("SERIE" text, "FECHA" date, "INICIAL" integer, "FINAL" integer, "EXENTA" numeric,
               "GRAVADA" numeric, "ISV" numeric, "BRUTA" numeric, "REPORTDATE" timestamp)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM reporte_facturacion_acceso();
    RETURN QUERY
    SELECT x.serie, x.fecha::date, min(x.numero), max(x.numero),
           coalesce(sum(x.exenta) FILTER (WHERE x.estado = 'V'), 0),
           coalesce(sum(x.total - x.iva - x.exenta) FILTER (WHERE x.estado = 'V'), 0),
           coalesce(sum(x.iva) FILTER (WHERE x.estado = 'V'), 0),
           coalesce(sum(x.total) FILTER (WHERE x.estado = 'V'), 0), localtimestamp::timestamp
    FROM (SELECT f.*, CASE WHEN f.estado = 'V' THEN factura_exenta(f.serie, f.numero) ELSE 0 END AS exenta
          FROM facturas_reporte(p_fecha_inicial, p_fecha_final, p_idmoneda, p_vinicial, p_vfinal, p_series) f) x
    GROUP BY x.serie, x.fecha::date
    ORDER BY x.serie, x.fecha::date;
END $$;
