-- The detailed report of installation 23: every invoice of the range, I(ssued) or A(nnulled), its total in
-- CONTADO or CREDITO by its payment type; a cancelled invoice counts nothing.
CREATE OR REPLACE FUNCTION xopgetfacturas_37(p_fecha_inicial text, p_fecha_final text, p_idmoneda text DEFAULT '', p_vinicial text DEFAULT '', p_vfinal text DEFAULT '', p_series text DEFAULT '')
RETURNS TABLE ("SERIE" text, "FECHA" timestamp, "NUMERO" integer, "CLIENTE" text, "NIT" text, "ESTADO" text,
               "CONTADO" numeric, "CREDITO" numeric, "TOTAL" numeric, "REPORTDATE" timestamp)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM reporte_facturacion_acceso();
    RETURN QUERY
    SELECT f.serie, f.fecha, f.numero, f.tnombre, f.tnit, CASE WHEN f.estado = 'A' THEN 'A' ELSE 'I' END,
           CASE WHEN f.estado = 'V' AND t.contado THEN f.total ELSE 0 END,
           CASE WHEN f.estado = 'V' AND NOT t.contado THEN f.total ELSE 0 END,
           CASE WHEN f.estado = 'V' THEN f.total ELSE 0 END,
           localtimestamp::timestamp
    FROM facturas_reporte(p_fecha_inicial, p_fecha_final, p_idmoneda, p_vinicial, p_vfinal, p_series) f
    JOIN tipo_pago t ON t.idtipopago = f.idtipopago
    ORDER BY f.serie, f.numero;
END $$;
