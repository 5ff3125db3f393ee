-- The article rows the search lists for a set of presentations.
CREATE OR REPLACE FUNCTION articulos_pedido_filas(p_ids integer[])
RETURNS TABLE ("IdPresentacion" integer, "IdArticulo" text, "Descripcion" text, "Presentacion" text, "Marca" text,
               "Proveedor" text, "DescripcionP" text, "Descontinuado" boolean) LANGUAGE sql STABLE AS $$
    SELECT p.idpresentacion, a.idarticulo, a.descripcion, p.presentacion, a.marca, a.proveedor, a.descripcionp,
           a.descontinuado
      FROM presentaciones p JOIN articulos a ON a.idarticulo = p.idarticulo
     WHERE p.idpresentacion = ANY (p_ids)
     ORDER BY a.descripcion, p.idpresentacion
$$;
