-- The lines of a sales document as the DTE reads them: the unit price with tax, its tax (none on an
-- exempt line) and the price without tax, which add up exactly.
CREATE OR REPLACE FUNCTION fesv_lineas(p_serie text, p_numero integer)
RETURNS TABLE (linea integer, tipoitem integer, cantidad numeric, descripcion text, idarticulo text, presentacion text,
               precio_final numeric, impuesto numeric, precio numeric)
LANGUAGE sql STABLE AS $$
    SELECT d.linea, 1, d.cantidad, d.descripcion, d.idarticulo, d.presentacion, d.precio, x.impuesto, d.precio - x.impuesto
    FROM facturas_enc f
    JOIN facturas_det d ON d.serie = f.serie AND d.numero = f.numero
    CROSS JOIN LATERAL (SELECT CASE WHEN d.iva = 0 OR f.pimpuesto = 0 THEN 0::numeric
                                    ELSE round(d.precio - d.precio / (1 + f.pimpuesto / 100), 8) END AS impuesto) x
    WHERE f.serie = p_serie AND f.numero = p_numero
    ORDER BY d.linea
$$;
