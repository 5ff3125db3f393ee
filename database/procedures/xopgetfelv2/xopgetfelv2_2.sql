-- The FEL items of an invoice, in line order, with the invoice's authorization for the layouts that
-- print from these rows.
CREATE OR REPLACE FUNCTION xopgetfelv2_2(p_serie text, p_numero integer)
RETURNS TABLE ("Linea" integer, "Cantidad" numeric, "Codigo" text, "Descripcion" text, "DescripcionP" text,
               "Presentacion" text, "Precio_Final" numeric, "Total" numeric, "montoGravable" numeric,
               "montoImpuesto" numeric, "Cae" text, "IdSerieSat" text, "IdSat" text, "Precio" numeric)
LANGUAGE sql AS $$
    SELECT sesion_usuario();
    SELECT d.linea, d.cantidad, d.idarticulo, d.descripcion, d.descripcion,
           d.presentacion,
           -- The unit price the line total is made of, so quantity times price gives the total.
           CASE WHEN d.descuento = 0 THEN d.precio ELSE round(d.total / d.cantidad, 6) END,
           d.total, d.subtotal, d.iva, f.cae, f.idseriesat, f.idsat,
           -- The same price under the name the company layouts bind.
           CASE WHEN d.descuento = 0 THEN d.precio ELSE round(d.total / d.cantidad, 6) END
    FROM facturas_det d
    JOIN facturas_enc f ON f.serie = d.serie AND f.numero = d.numero
    WHERE d.serie = p_serie AND d.numero = p_numero
    ORDER BY d.linea
$$;
