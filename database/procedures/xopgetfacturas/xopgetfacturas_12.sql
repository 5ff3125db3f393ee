-- Electronic generation check: every invoice of an electronic series in the range, with the
-- certifier's numbers and its answer (the last one logged when it is not certified).
CREATE OR REPLACE FUNCTION xopgetfacturas_12(p_fecha_inicial text, p_fecha_final text, p_idmoneda text DEFAULT '', p_vinicial text DEFAULT '', p_vfinal text DEFAULT '', p_series text DEFAULT '')
RETURNS TABLE ("SERIE" text, "NUMERO" integer, "IDSERIESAT" text, "IDSAT" text, "DESCRIPCION" text, "REPORTDATE" timestamp)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM reporte_facturacion_acceso();
    RETURN QUERY
    SELECT f.serie, f.numero, f.idseriesat, f.idsat,
           CASE WHEN f.estadofel IN (1, 2) THEN 'CERTIFICADA'
                ELSE coalesce((SELECT b.descripcion FROM edocs_bitacora b
                               WHERE b.serie = f.serie AND b.numero = f.numero AND b.paso <> 'ANU'
                               ORDER BY b.fecha DESC, b.idtabla DESC LIMIT 1), 'SIN CERTIFICAR') END,
           localtimestamp::timestamp
    FROM facturas_reporte(p_fecha_inicial, p_fecha_final, p_idmoneda, p_vinicial, p_vfinal, p_series) f
    JOIN series_facturas s ON s.serie = f.serie AND s.face = 'S'
    ORDER BY f.serie, f.numero;
END $$;
