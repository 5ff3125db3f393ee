-- The lines of the invoice that replaces another: each line keeps its amounts unless the session gave
-- it another price (when p_precios), which makes its total again (cents, ties to even, less its discount).
CREATE OR REPLACE FUNCTION lineas_refactura(p_serie text, p_numero integer, p_sesion bigint, p_precios boolean)
RETURNS TABLE (idtabla bigint, precio numeric, descuento numeric, subtotal numeric, iva numeric, total numeric)
LANGUAGE sql STABLE AS $$
    SELECT d.idtabla, x.precio, d.descuento,
           CASE WHEN x.precio = d.precio THEN d.subtotal ELSE subtotal_sin_iva(x.total, f.idtipoprecio::text, f.pimpuesto) END,
           CASE WHEN x.precio = d.precio THEN d.iva ELSE x.total - subtotal_sin_iva(x.total, f.idtipoprecio::text, f.pimpuesto) END,
           CASE WHEN x.precio = d.precio THEN d.total ELSE x.total END
      FROM facturas_enc f
      JOIN facturas_det d ON d.serie = f.serie AND d.numero = f.numero
      LEFT JOIN refacturaciones_precios p ON p_precios AND p.idtabla = d.idtabla AND p.idsesion = p_sesion
     CROSS JOIN LATERAL (SELECT coalesce(p.precio, d.precio) AS precio,
                                redondear_par(d.cantidad * coalesce(p.precio, d.precio), 2) - d.descuento AS total) x
     WHERE f.serie = p_serie AND f.numero = p_numero
$$;
