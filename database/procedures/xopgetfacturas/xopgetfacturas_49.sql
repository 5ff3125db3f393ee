-- Honduras, detailed: the value before tax split in exempt and taxed (by the lines' articles), the ISV
-- and the gross total. The first column (the series) is what the workbook copy leaves out.
CREATE OR REPLACE FUNCTION xopgetfacturas_49(p_fecha_inicial text, p_fecha_final text, p_idmoneda text DEFAULT '', p_vinicial text DEFAULT '', p_vfinal text DEFAULT '', p_series text DEFAULT '')
RETURNS TABLE ("SERIE" text, "NUMERO" integer, "FECHA" timestamp, "CLIENTE" text, "PAGO" text, "DIAS" integer,
               "NIT" text, "EXENTA" numeric, "GRAVADA" numeric, "ISV" numeric, "BRUTA" numeric,
               "REPORTDATE" timestamp)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM reporte_facturacion_acceso();
    RETURN QUERY
    WITH f AS (
        SELECT f.* FROM facturas_reporte(p_fecha_inicial, p_fecha_final, p_idmoneda, p_vinicial, p_vfinal, p_series) f
        WHERE f.estado = 'V'
    ), e AS (
        SELECT d.serie, d.numero, sum(d.subtotal)::numeric(14,2) AS exenta
        FROM f JOIN facturas_det d ON d.serie = f.serie AND d.numero = f.numero
        WHERE d.idarticulo IN (SELECT a.idarticulo FROM articulos a WHERE a.exento)
        GROUP BY d.serie, d.numero
    )
    SELECT f.serie, f.numero, f.fecha, f.tnombre, t.descripcion, f.dias, f.tnit, coalesce(e.exenta, 0),
           f.total - f.iva - coalesce(e.exenta, 0), f.iva, f.total, localtimestamp::timestamp
    FROM f
    JOIN tipo_pago t ON t.idtipopago = f.idtipopago
    LEFT JOIN e ON e.serie = f.serie AND e.numero = f.numero
    ORDER BY f.serie, f.numero;
END $$;
