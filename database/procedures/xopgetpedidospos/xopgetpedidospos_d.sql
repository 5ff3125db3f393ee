-- The lines of a counter sale as the counter lists them, in the order they were added.
CREATE OR REPLACE FUNCTION xopgetpedidospos_d(p_serie text, p_numero integer)
RETURNS TABLE ("IDTABLA" integer, "IDARTICULO" text, "ARTICULO" text, "PRESENTACION" text, "CANTIDAD" numeric,
               "PRECIO_FINAL" numeric, "TOTAL" numeric) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT d.idtabla, d.idarticulo, a.descripcion, x.presentacion, d.cantidad, d.precio_final, d.total
      FROM pedidos_enc p
      JOIN pedidos_det d ON d.serie = p.serie AND d.numero = p.numero
      JOIN articulos a ON a.idarticulo = d.idarticulo
      JOIN presentaciones x ON x.idpresentacion = d.idpresentacion
     WHERE p.serie = btrim(coalesce(p_serie, '')) AND p.numero = p_numero AND p.pos
     ORDER BY d.idtabla;
END $$;
