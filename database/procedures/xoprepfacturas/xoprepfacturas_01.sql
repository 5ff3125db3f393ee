-- The cancellations of the range by seller (no seller range: every seller). The request is the
-- cancellation itself; the warehouse and accounting authorizations are not kept and come back empty.
CREATE OR REPLACE FUNCTION xoprepfacturas_01(p_fecha_inicial text, p_fecha_final text, p_idmoneda text DEFAULT '',
                                             p_series text DEFAULT '')
RETURNS TABLE ("Vendedor" text, "Factura" text, "Fecha" timestamp, "TNombre" text, "Motivo" text, "Observaciones" text,
               "Usuario_Solicita" text, "Fecha_Solicita" timestamp, "Autoriza_Bodega" text, "Fecha_Bodega" timestamp,
               "Autoriza_Conta" text, "Fecha_Conta" timestamp, "REPORTDATE" timestamp)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM reporte_facturacion_acceso();
    RETURN QUERY
    SELECT coalesce(f.idvendedor || ' - ' || v.nombre, f.idvendedor, ''), f.serie || '-' || f.numero, f.fecha, f.tnombre,
           coalesce(f.motivoanulacion, ''), ''::text, f.idusuarioanula, f.fechaanulacion,
           NULL::text, NULL::timestamp, NULL::text, NULL::timestamp, localtimestamp::timestamp
    FROM facturas_reporte(p_fecha_inicial, p_fecha_final, p_idmoneda, '', '', p_series) f
    LEFT JOIN vendedores v ON v.idvendedor = f.idvendedor
    WHERE f.estado = 'A'
    ORDER BY 1, f.fecha, f.serie, f.numero;
END $$;
