-- One line per series and day: the first and last invoice numbers and the day's valid amounts.
CREATE OR REPLACE FUNCTION xopgetfacturas_n(p_fecha_inicial text, p_fecha_final text, p_idmoneda text DEFAULT '', p_vinicial text DEFAULT '', p_vfinal text DEFAULT '', p_series text DEFAULT '')
RETURNS TABLE ("SERIE" text, "FECHA" date, "INICIAL" integer, "FINAL" integer, "PERCEPCION" numeric,
               "VBRUTA" numeric, "IMPUESTO" numeric, "VNETA" numeric, "REPORTDATE" timestamp)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM reporte_facturacion_acceso();
    RETURN QUERY
    SELECT f.serie, f.fecha::date, min(f.numero), max(f.numero),
           coalesce(sum(f.otros) FILTER (WHERE f.estado = 'V'), 0),
           coalesce(sum(f.total - f.iva - f.otros) FILTER (WHERE f.estado = 'V'), 0),
           coalesce(sum(f.iva) FILTER (WHERE f.estado = 'V'), 0),
           coalesce(sum(f.total) FILTER (WHERE f.estado = 'V'), 0), localtimestamp::timestamp
    FROM facturas_reporte(p_fecha_inicial, p_fecha_final, p_idmoneda, p_vinicial, p_vfinal, p_series) f
    GROUP BY f.serie, f.fecha::date
    ORDER BY f.serie, f.fecha::date;
END $$;
