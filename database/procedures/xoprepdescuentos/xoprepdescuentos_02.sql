-- Discounts per invoice: the valid invoices with a discounted line, their totals before and after the
-- discount and its percentage. CREDITO is 1 for a credit sale.
CREATE OR REPLACE FUNCTION xoprepdescuentos_02(p_fecha_inicial text, p_fecha_final text, p_idmoneda text DEFAULT '', p_vinicial text DEFAULT '', p_vfinal text DEFAULT '', p_series text DEFAULT '')
RETURNS TABLE ("Serie" text, "Numero" integer, "Fecha" timestamp, "TNIT" text, "TNOMBRE" text, "CREDITO" integer,
               "TotalSinDescuento" numeric, "TotalDescuento" numeric, "TotalConDescuento" numeric, "Porcentaje" numeric,
               "Vendedor" text)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM reporte_facturacion_acceso();
    RETURN QUERY
    SELECT f.serie, f.numero, f.fecha, f.tnit, f.tnombre, CASE WHEN t.contado THEN 0 ELSE 1 END,
           x.sin, x.des, x.con, round(x.des * 100 / nullif(x.sin, 0), 2), coalesce(f.idvendedor, '')
    FROM facturas_reporte(p_fecha_inicial, p_fecha_final, p_idmoneda, p_vinicial, p_vfinal, p_series) f
    JOIN tipo_pago t ON t.idtipopago = f.idtipopago
    JOIN LATERAL (SELECT sum(d.total + d.descuento) AS sin, sum(d.descuento) AS des, sum(d.total) AS con
                  FROM facturas_det d WHERE d.serie = f.serie AND d.numero = f.numero) x ON true
    WHERE f.estado = 'V' AND x.des > 0
      -- Only the invoices with a discounted line are summed (a partial index finds them).
      AND EXISTS (SELECT 1 FROM facturas_det d WHERE d.serie = f.serie AND d.numero = f.numero AND d.descuento > 0)
    ORDER BY f.serie, f.numero;
END $$;
