-- One line of a special list for the special-price form: article, presentation, cost (without tax,
-- in the list's currency), the general price and the special price.
CREATE OR REPLACE FUNCTION xopgetlistasprecios_06(p_idtabla integer)
RETURNS TABLE ("IdArticulo" text, "Descripcion" text, "IdPresentacion" integer, "Presentacion" text,
               "COSTO" numeric, "PGENERAL" numeric, "Especial" numeric)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT a.idarticulo, a.descripcion, p.idpresentacion, p.presentacion,
           round(p.costo / coalesce(tasa_cambio(l.idmoneda), 1), 6), coalesce(g.precio, 0), d.precio
      FROM listas_precios_det d
      JOIN listas_precios l ON l.idlistaprecios = d.idlistaprecios
      JOIN presentaciones p ON p.idpresentacion = d.idpresentacion
      JOIN articulos a ON a.idarticulo = p.idarticulo
      LEFT JOIN listas_precios_det g ON g.idlistaprecios = 0 AND g.idpresentacion = d.idpresentacion AND g.idzona = 0
     WHERE d.idtabla = p_idtabla;
END $$;
