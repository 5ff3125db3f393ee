-- The lines of an order as its invoice prints them on formats 100 and 112: EAN, the printed
-- description, the quantity and the price charged, with no discount apart.
CREATE OR REPLACE FUNCTION vexalineas_02(p_serie text, p_numero integer)
RETURNS TABLE ("Ean" text, "Descripcion" text, "Cantidad" numeric, "Precio" numeric, "Descuento" numeric)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT pr.ean, coalesce(d.descripcion, a.descripcion || ' ' || pr.presentacion), d.cantidad, d.precio_final, 0::numeric
    FROM pedidos_det d
    JOIN presentaciones pr ON pr.idpresentacion = d.idpresentacion
    JOIN articulos a ON a.idarticulo = d.idarticulo
    WHERE d.serie = p_serie AND d.numero = p_numero
    ORDER BY d.idtabla;
END $$;
