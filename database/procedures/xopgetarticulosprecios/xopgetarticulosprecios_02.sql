-- The general list's price of a presentation in each price region: the region's own line, else the
-- line of every region (0), raised by the region's increment for the article's family as the sale-price
-- lookup raises it. Precio_Local in the local currency, Precio_Sistema in dollars, both at
-- the server's date's rates; a region without a line is left out.
CREATE OR REPLACE FUNCTION xopgetarticulosprecios_02(p_idpresentacion integer)
RETURNS TABLE ("NombreZona" text, "Precio_Sistema" numeric, "Precio_Local" numeric, "Descripcion" text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_tasa_usd numeric;
    v_tasa_lista numeric;
BEGIN
    PERFORM sesion_usuario();
    v_tasa_usd := tasa_cambio('USD');
    v_tasa_lista := tasa_cambio((SELECT l.idmoneda FROM listas_precios l WHERE l.idlistaprecios = 0));
    RETURN QUERY
    SELECT z.nombrezona, round(d.precio * v_tasa_lista / v_tasa_usd, 2), round(d.precio * v_tasa_lista, 2), d.comentarios
      FROM zonas z
      CROSS JOIN LATERAL (SELECT round(x.precio * (1 + coalesce(f.incremento, 0)), 6) AS precio, x.comentarios
                            FROM listas_precios_det x
                            LEFT JOIN presentaciones p ON p.idpresentacion = x.idpresentacion
                            LEFT JOIN articulos a ON a.idarticulo = p.idarticulo
                            LEFT JOIN zonas_familias f ON f.idzona = z.idzona AND f.idfamilia = a.idfamilia AND z.estado = 'A'
                           WHERE x.idlistaprecios = 0 AND x.idpresentacion = p_idpresentacion AND x.idzona IN (0, z.idzona)
                           ORDER BY x.idzona DESC LIMIT 1) d
     ORDER BY z.idzona;
END $$;
