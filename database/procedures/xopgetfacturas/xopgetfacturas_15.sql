-- Electronic cancellation check: the cancelled invoices of electronic series, whether the certifier
-- voided them, and otherwise its last answer.
CREATE OR REPLACE FUNCTION xopgetfacturas_15(p_fecha_inicial text, p_fecha_final text, p_idmoneda text DEFAULT '', p_vinicial text DEFAULT '', p_vfinal text DEFAULT '', p_series text DEFAULT '')
RETURNS TABLE ("SERIE" text, "NUMERO" integer, "IDSERIESAT" text, "IDSAT" text, "DESCRIPCION" text, "REPORTDATE" timestamp)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM reporte_facturacion_acceso();
    RETURN QUERY
    SELECT f.serie, f.numero, f.idseriesat, f.idsat,
           CASE WHEN f.estadofel = 2 THEN 'ANULADA'
                ELSE coalesce((SELECT b.descripcion FROM edocs_bitacora b
                               WHERE b.serie = f.serie AND b.numero = f.numero
                               ORDER BY b.fecha DESC, b.idtabla DESC LIMIT 1), 'ANULACION PENDIENTE') END,
           localtimestamp::timestamp
    FROM facturas_reporte(p_fecha_inicial, p_fecha_final, p_idmoneda, p_vinicial, p_vfinal, p_series) f
    JOIN series_facturas s ON s.serie = f.serie AND s.face = 'S'
    WHERE f.estado = 'A'
    ORDER BY f.serie, f.numero;
END $$;
