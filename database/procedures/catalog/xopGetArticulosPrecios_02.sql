-- The general list's price of a presentation in each price region: the region's own line, else the
-- line of every region (0). Precio_Local in the local currency, Precio_Sistema in dollars, both at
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
      CROSS JOIN LATERAL (SELECT x.precio, x.comentarios FROM listas_precios_det x
                           WHERE x.idlistaprecios = 0 AND x.idpresentacion = p_idpresentacion AND x.idzona IN (0, z.idzona)
                           ORDER BY x.idzona DESC LIMIT 1) d
     ORDER BY z.idzona;
END $$;
