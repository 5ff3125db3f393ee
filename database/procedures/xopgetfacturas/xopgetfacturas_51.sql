-- Honduras, exonerated sales: the valid invoices sold without ISV, with their exempt value.
CREATE OR REPLACE FUNCTION xopgetfacturas_51(p_fecha_inicial text, p_fecha_final text, p_idmoneda text DEFAULT '', p_vinicial text DEFAULT '', p_vfinal text DEFAULT '', p_series text DEFAULT '')
RETURNS TABLE ("SERIE" text, "NUMERO" integer, "FECHA" timestamp, "CLIENTE" text, "PAGO" text, "DIAS" integer,
               "NIT" text, "EXENTA" numeric, "BRUTA" numeric, "REPORTDATE" timestamp)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM reporte_facturacion_acceso();
    RETURN QUERY
    SELECT f.serie, f.numero, f.fecha, f.tnombre, t.descripcion, f.dias, f.tnit, f.total - f.otros, f.total,
           localtimestamp::timestamp
    FROM facturas_reporte(p_fecha_inicial, p_fecha_final, p_idmoneda, p_vinicial, p_vfinal, p_series) f
    JOIN tipo_pago t ON t.idtipopago = f.idtipopago
    WHERE f.estado = 'V' AND f.iva = 0
    ORDER BY f.serie, f.numero;
END $$;
