-- The lines of a company FEL invoice on format 115: as '02', the description with its presentation.
CREATE OR REPLACE FUNCTION xopgetfacturas2020_12(p_serie text, p_numero integer)
RETURNS TABLE ("Codigo" text, "Cantidad" numeric, "Descripcion" text, "DescripcionP" text, "Precio" numeric, "Total" numeric)
LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT d.idarticulo, d.cantidad, d.descripcion || ' ' || coalesce(d.presentacion, ''), d.descripcion || ' ' || coalesce(d.presentacion, ''),
           round(d.total / d.cantidad, 6), d.total
    FROM facturas_det d
    WHERE d.serie = p_serie AND d.numero = p_numero
    ORDER BY d.linea
$$;
