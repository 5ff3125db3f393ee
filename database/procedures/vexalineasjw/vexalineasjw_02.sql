-- The lines of an order as its invoice prints them on format 98: the EAN (the article code when the
-- presentation has none), the printed description, the quantity, the list price and the unit discount
-- (the list price less the price charged, when lower; otherwise none).
CREATE OR REPLACE FUNCTION vexalineasjw_02(p_serie text, p_numero integer)
RETURNS TABLE ("Ean" text, "Descripcion" text, "Cantidad" numeric, "Precio" numeric, "Descuento" numeric)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT coalesce(nullif(pr.ean, ''), d.idarticulo), coalesce(d.descripcion, a.descripcion || ' ' || pr.presentacion),
           d.cantidad, greatest(d.precio_sistema, d.precio_final), greatest(d.precio_sistema - d.precio_final, 0)
    FROM pedidos_det d
    JOIN presentaciones pr ON pr.idpresentacion = d.idpresentacion
    JOIN articulos a ON a.idarticulo = d.idarticulo
    WHERE d.serie = p_serie AND d.numero = p_numero
    ORDER BY d.idtabla;
END $$;
