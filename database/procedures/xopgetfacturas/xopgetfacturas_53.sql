-- El Salvador, one row per electronic document of the range. Column 6 is the issue date and time,
-- columns 14 to 18 the amounts: the workbook gives them their formats by position.
CREATE OR REPLACE FUNCTION xopgetfacturas_53(p_fecha_inicial text, p_fecha_final text, p_idmoneda text DEFAULT '', p_vinicial text DEFAULT '', p_vfinal text DEFAULT '', p_series text DEFAULT '')
RETURNS TABLE ("SERIE" text, "NUMERO" integer, "TIPODTE" text, "CODIGOGENERACION" text, "NUMEROCONTROL" text,
               "FECHA" timestamp, "IDCLIENTE" text, "NIT" text, "CLIENTE" text, "VENDEDOR" text, "MONEDA" text,
               "ESTADO" text, "SELLO" text, "GRAVADA" numeric, "IVA" numeric, "PERCEPCION" numeric, "DESCUENTO" numeric,
               "TOTAL" numeric)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM reporte_facturacion_acceso();
    RETURN QUERY
    SELECT f.serie, f.numero, coalesce(f.tipodte, ''), f.cae, f.idsat, f.fecha, f.idcliente, f.tnit, f.tnombre,
           coalesce(f.idvendedor, ''), f.idmoneda, CASE WHEN f.estado = 'A' THEN 'ANULADA' ELSE 'VIGENTE' END,
           f.idseriesat, f.total - f.iva - f.otros, f.iva, f.otros, f.descuento, f.total
    FROM facturas_reporte(p_fecha_inicial, p_fecha_final, p_idmoneda, p_vinicial, p_vfinal, p_series) f
    JOIN series_facturas s ON s.serie = f.serie AND s.face = 'S'
    ORDER BY f.serie, f.numero;
END $$;
