-- The sale-price candidates of one presentation for a document (the rule is written down in
-- database/README.md, "Sale prices"). Special lists first, cheapest first, then the general list.
-- The region is p_idzona, a region chosen on the document (0 or null: none), else the active region of
-- the order series p_serie, else the customer's, else region 0; an active region's increment for the
-- article's family raises the general list's price (not its minimum). p_moneda is the document's
-- currency (empty: the company's sale currency). Prices are converted with the rates of the server's
-- date: final = precio * tasa_t / tasa_g, where tasa_t is the rate of the list's currency and tasa_g
-- that of the document's. finalm is the lowest final price a counter may charge: the line's minimum,
-- or its price when it has none.
CREATE OR REPLACE FUNCTION precio_candidatos(p_idpresentacion integer, p_idcliente text, p_idmoneda text,
                                             p_idzona integer DEFAULT NULL, p_serie text DEFAULT NULL)
RETURNS TABLE (idlistaprecios integer, precio numeric, moneda_p text, tasa_t numeric, tasa_g numeric,
               listado text, final numeric, finalm numeric, orden integer)
LANGUAGE sql STABLE AS $$
    -- Every order line runs this twice (its prices, then its save), so it is one pass over the
    -- presentation's lines of every list: the general list's line and the special lists' lines that
    -- apply, each list's line for the region before its region-0 line. The rates are read in the
    -- query (a function call per line cost more than the reading); the document's currency once,
    -- a list's own only when it is another currency.
    WITH contexto AS MATERIALIZED (
        SELECT d.zona, d.moneda, r.tasa AS g,
               -- Two key probes, and none at all outside a region.
               CASE WHEN d.zona = 0 THEN 0::numeric
                    ELSE coalesce((SELECT f.incremento FROM articulos a
                                     JOIN zonas_familias f ON f.idzona = d.zona AND f.idfamilia = a.idfamilia
                                     JOIN zonas z ON z.idzona = f.idzona AND z.estado = 'A'
                                    WHERE a.idarticulo = d.idarticulo), 0) END AS incremento
          FROM (SELECT coalesce(nullif(p_idzona, 0),
                                (SELECT s.idzona FROM zonas_series s JOIN zonas z ON z.idzona = s.idzona AND z.estado = 'A'
                                  WHERE s.serie = p_serie),
                                (SELECT c.idzona FROM clientes c WHERE c.idcliente = p_idcliente), 0) AS zona,
                       coalesce(nullif(btrim(p_idmoneda), ''), (SELECT s.moneda_venta FROM sysdata s)) AS moneda,
                       p.idarticulo
                  FROM presentaciones p
                 WHERE p.idpresentacion = p_idpresentacion AND p.estado = 'A'
                OFFSET 0) d
         CROSS JOIN LATERAL tasa_cambio_hoy(d.moneda) r
    )
    SELECT s.idlistaprecios, s.precio, s.idmoneda, s.t, s.g, s.descripcion, s.final,
           round(coalesce(s.preciominimo, s.precio) * s.t / s.g, 6),
           (row_number() OVER (ORDER BY s.idlistaprecios = 0, s.final, s.idlistaprecios))::integer
      FROM (SELECT n.*, r.t, round(n.precio * r.t / n.g, 6) AS final
              FROM (SELECT DISTINCT ON (d.idlistaprecios) d.idlistaprecios,
                           CASE WHEN d.idlistaprecios = 0 THEN round(d.precio * (1 + x.incremento), 6) ELSE d.precio END AS precio,
                           d.preciominimo, l.idmoneda, l.descripcion, x.moneda, x.g
                      FROM contexto x
                      JOIN listas_precios_det d ON d.idpresentacion = p_idpresentacion AND d.idzona IN (0, x.zona)
                      JOIN listas_precios l ON l.idlistaprecios = d.idlistaprecios
                     WHERE x.g IS NOT NULL
                       AND (d.idlistaprecios = 0
                            OR (l.sistema = 0 AND l.estado = 'A' AND l.online = 0 AND d.estado = 'A'
                                AND (d.desde IS NULL OR d.desde <= current_date) AND (d.vence IS NULL OR d.vence >= current_date)
                                AND (l.todos = 'S' OR EXISTS (SELECT 1 FROM listas_precios_clientes lc
                                                               WHERE lc.idlistaprecios = l.idlistaprecios AND lc.idcliente = p_idcliente))))
                     ORDER BY d.idlistaprecios DESC, d.idzona DESC) n
             CROSS JOIN LATERAL (SELECT CASE WHEN n.idmoneda = n.moneda THEN n.g
                                        ELSE (SELECT k.tasa FROM tasa_cambio_hoy(n.idmoneda) k) END AS t
                                 OFFSET 0) r
             WHERE r.t IS NOT NULL) s
     ORDER BY 9
$$;
