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
    SELECT x.serie, x.numero, x.fecha, x.tnombre, x.pago, x.dias, x.tnit, x.exenta,
           x.total - x.iva - x.exenta, x.iva, x.total, localtimestamp::timestamp
    FROM (SELECT f.*, t.descripcion AS pago, factura_exenta(f.serie, f.numero) AS exenta
          FROM facturas_reporte(p_fecha_inicial, p_fecha_final, p_idmoneda, p_vinicial, p_vfinal, p_series) f
          JOIN tipo_pago t ON t.idtipopago = f.idtipopago
          WHERE f.estado = 'V') x
    ORDER BY x.serie, x.numero;
END $$;
