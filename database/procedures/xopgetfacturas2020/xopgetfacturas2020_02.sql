-- The lines of a company FEL invoice (formats 109, 113 and 114): the article, the quantity, the
-- description (DescripcionP with the presentation, for the export form), the unit price the line total
-- is made of, and the total.
CREATE OR REPLACE FUNCTION xopgetfacturas2020_02(p_serie text, p_numero integer)
RETURNS TABLE ("Codigo" text, "Cantidad" numeric, "Descripcion" text, "DescripcionP" text, "Precio" numeric, "Total" numeric)
LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT d.idarticulo, d.cantidad, d.descripcion, d.descripcion || ' ' || coalesce(d.presentacion, ''),
           round(d.total / d.cantidad, 6), d.total
    FROM facturas_det d
    WHERE d.serie = p_serie AND d.numero = p_numero
    ORDER BY d.linea
$$;
