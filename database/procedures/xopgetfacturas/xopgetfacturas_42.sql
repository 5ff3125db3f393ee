-- Installation 23's summary per series and day: cash and credit sales and their total.
CREATE OR REPLACE FUNCTION xopgetfacturas_42(p_fecha_inicial text, p_fecha_final text, p_idmoneda text DEFAULT '', p_vinicial text DEFAULT '', p_vfinal text DEFAULT '', p_series text DEFAULT '')
RETURNS TABLE ("SERIE" text, "FECHA" date, "INICIAL" integer, "FINAL" integer, "CONTADO" numeric,
               "CREDITO" numeric, "TOTAL" numeric, "REPORTDATE" timestamp)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM reporte_facturacion_acceso();
    RETURN QUERY
    SELECT f.serie, f.fecha::date, min(f.numero), max(f.numero),
           coalesce(sum(f.total) FILTER (WHERE f.estado = 'V' AND t.contado), 0),
           coalesce(sum(f.total) FILTER (WHERE f.estado = 'V' AND NOT t.contado), 0),
           coalesce(sum(f.total) FILTER (WHERE f.estado = 'V'), 0), localtimestamp::timestamp
    FROM facturas_reporte(p_fecha_inicial, p_fecha_final, p_idmoneda, p_vinicial, p_vfinal, p_series) f
    JOIN tipo_pago t ON t.idtipopago = f.idtipopago
    GROUP BY f.serie, f.fecha::date
    ORDER BY f.serie, f.fecha::date;
END $$;
