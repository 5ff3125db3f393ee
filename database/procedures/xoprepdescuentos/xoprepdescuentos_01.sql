-- Discounts line by line: each discounted line of the valid invoices with its list price, unit
-- discount, final price and totals. CREDITO is 1 for a credit sale.
CREATE OR REPLACE FUNCTION xoprepdescuentos_01(p_fecha_inicial text, p_fecha_final text, p_idmoneda text DEFAULT '', p_vinicial text DEFAULT '', p_vfinal text DEFAULT '', p_series text DEFAULT '')
RETURNS TABLE ("Serie" text, "Numero" integer, "Fecha" timestamp, "TNIT" text, "TNOMBRE" text, "CREDITO" integer,
               "Codigo" text, "Articulo" text, "Presentacion" text, "Cantidad" numeric, "PrecioLista" numeric,
               "Descuento" numeric, "PrecioFinal" numeric, "TotalSinDescuento" numeric, "TotalDescuento" numeric,
               "TotalConDescuento" numeric, "Porcentaje" numeric, "Vendedor" text)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM reporte_facturacion_acceso();
    RETURN QUERY
    SELECT f.serie, f.numero, f.fecha, f.tnit, f.tnombre, CASE WHEN t.contado THEN 0 ELSE 1 END,
           d.idarticulo, d.descripcion, d.presentacion, d.cantidad,
           round(d.precio + d.descuento / d.cantidad, 2), round(d.descuento / d.cantidad, 2), round(d.precio, 2),
           d.total + d.descuento, d.descuento, d.total,
           round(d.descuento * 100 / nullif(d.total + d.descuento, 0), 2), coalesce(f.idvendedor, '')
    FROM facturas_reporte(p_fecha_inicial, p_fecha_final, p_idmoneda, p_vinicial, p_vfinal, p_series) f
    JOIN tipo_pago t ON t.idtipopago = f.idtipopago
    JOIN facturas_det d ON d.serie = f.serie AND d.numero = f.numero
    WHERE f.estado = 'V' AND d.descuento > 0
    ORDER BY f.serie, f.numero, d.linea;
END $$;
