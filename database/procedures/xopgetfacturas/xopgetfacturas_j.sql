-- The valid invoices sold without tax (exempt customers or exempt articles only), as the detailed report.
CREATE OR REPLACE FUNCTION xopgetfacturas_j(p_fecha_inicial text, p_fecha_final text, p_idmoneda text DEFAULT '', p_vinicial text DEFAULT '', p_vfinal text DEFAULT '', p_series text DEFAULT '')
RETURNS TABLE ("SERIE" text, "NUMERO" integer, "FECHA" timestamp, "CLIENTE" text, "NIT" text, "PAGO" text,
               "DIAS" integer, "PERCEPCION" numeric, "VBRUTA" numeric, "IMPUESTO" numeric, "VNETA" numeric,
               "REPORTDATE" timestamp)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM reporte_facturacion_acceso();
    RETURN QUERY SELECT * FROM facturas_detalle(p_fecha_inicial, p_fecha_final, p_idmoneda, p_vinicial, p_vfinal, p_series,
                                                'V', true);
END $$;
