-- What the counter's article searches share: the rows they list for a set of presentations, with
-- the counter's price in the sale currency (0 when the presentation has none).
CREATE OR REPLACE FUNCTION articulos_mostrador_filas(p_ids integer[])
RETURNS TABLE ("IdPresentacion" integer, "IdArticulo" text, "Descripcion" text, "Presentacion" text, "ItemCode" text,
               "Precio_Local" numeric) LANGUAGE sql STABLE AS $$
    SELECT p.idpresentacion, a.idarticulo, a.descripcion, p.presentacion, p.itemcode,
           coalesce(round((SELECT m.final FROM precio_mostrador(p.idpresentacion) m), 2), 0)
      FROM presentaciones p JOIN articulos a ON a.idarticulo = p.idarticulo
     WHERE p.idpresentacion = ANY (p_ids)
     ORDER BY a.descripcion, p.idpresentacion
$$;
