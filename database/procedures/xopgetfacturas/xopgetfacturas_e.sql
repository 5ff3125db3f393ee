-- One line per valid invoice, by series and number: the detailed invoicing report. VBRUTA is the value before tax and perception (El Salvador's PERCEPCION is the invoice's other charges).
CREATE OR REPLACE FUNCTION xopgetfacturas_e(p_fecha_inicial text, p_fecha_final text, p_idmoneda text DEFAULT '', p_vinicial text DEFAULT '', p_vfinal text DEFAULT '', p_series text DEFAULT '')
RETURNS TABLE ("SERIE" text, "NUMERO" integer, "FECHA" timestamp, "CLIENTE" text, "NIT" text, "PAGO" text,
               "DIAS" integer, "PERCEPCION" numeric, "VBRUTA" numeric, "IMPUESTO" numeric, "VNETA" numeric,
               "REPORTDATE" timestamp)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM reporte_facturacion_acceso();
    RETURN QUERY SELECT * FROM facturas_detalle(p_fecha_inicial, p_fecha_final, p_idmoneda, p_vinicial, p_vfinal, p_series,
                                                'V', false);
END $$;
