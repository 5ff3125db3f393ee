-- The price the counter charges for a presentation by default: its first candidate for nobody in
-- particular, in the company's sale currency.
CREATE OR REPLACE FUNCTION precio_mostrador(p_idpresentacion integer)
RETURNS TABLE (idlistaprecios integer, precio numeric, moneda_p text, tasa_t numeric, tasa_g numeric,
               final numeric, finalm numeric) LANGUAGE sql STABLE AS $$
    SELECT c.idlistaprecios, c.precio, c.moneda_p, c.tasa_t, c.tasa_g, c.final, c.finalm
      FROM precio_candidatos(p_idpresentacion, NULL, NULL) c
     ORDER BY c.orden
     LIMIT 1
$$;
