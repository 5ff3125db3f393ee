-- Honduras, per series and day: exempt, taxed, ISV and gross of the valid invoices.
CREATE OR REPLACE FUNCTION xopgetfacturas_50(p_fecha_inicial text, p_fecha_final text, p_idmoneda text DEFAULT '', p_vinicial text DEFAULT '', p_vfinal text DEFAULT '', p_series text DEFAULT '')
RETURNS TABLE ("SERIE" text, "FECHA" date, "INICIAL" integer, "FINAL" integer, "EXENTA" numeric,
               "GRAVADA" numeric, "ISV" numeric, "BRUTA" numeric, "REPORTDATE" timestamp)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM reporte_facturacion_acceso();
    RETURN QUERY
    WITH f AS (
        SELECT f.* FROM facturas_reporte(p_fecha_inicial, p_fecha_final, p_idmoneda, p_vinicial, p_vfinal, p_series) f
    ), e AS (
        SELECT d.serie, d.numero, sum(d.subtotal)::numeric(14,2) AS exenta
        FROM f JOIN facturas_det d ON d.serie = f.serie AND d.numero = f.numero
        WHERE f.estado = 'V' AND d.idarticulo IN (SELECT a.idarticulo FROM articulos a WHERE a.exento)
        GROUP BY d.serie, d.numero
    )
    SELECT f.serie, f.fecha::date, min(f.numero), max(f.numero),
           coalesce(sum(coalesce(e.exenta, 0)) FILTER (WHERE f.estado = 'V'), 0),
           coalesce(sum(f.total - f.iva - coalesce(e.exenta, 0)) FILTER (WHERE f.estado = 'V'), 0),
           coalesce(sum(f.iva) FILTER (WHERE f.estado = 'V'), 0),
           coalesce(sum(f.total) FILTER (WHERE f.estado = 'V'), 0), localtimestamp::timestamp
    FROM f LEFT JOIN e ON e.serie = f.serie AND e.numero = f.numero
    GROUP BY f.serie, f.fecha::date
    ORDER BY f.serie, f.fecha::date;
END $$;
