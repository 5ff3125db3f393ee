-- The DTE items of a sales document, in line order.
CREATE OR REPLACE FUNCTION xopgetfesalvador_7(p_serie text, p_numero integer)
RETURNS TABLE ("tipoItem" integer, "Cantidad" numeric, "Descripcion" text, "Precio_Final" numeric, "Precio" numeric,
               "Impuesto" numeric)
LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT l.tipoitem, l.cantidad, l.descripcion, l.precio_final, l.precio, l.impuesto
    FROM fesv_lineas(p_serie, p_numero) l
    ORDER BY l.linea
$$;
