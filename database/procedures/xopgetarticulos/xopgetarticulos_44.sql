-- Active presentations by barcode, article code or description; the caller sends the pattern ready.
-- A pattern with three letters or digits in a row has trigrams: the matching presentations and
-- articles are found first, each through its own index, and only their rows are read and joined (an
-- OR across the two joined tables would join them whole first). A pattern without ("%", "%A%") matches
-- most rows, which two scans and a hash join read fastest.
-- (The upper() comparison of the code is implied by the exact one and lets the code's index serve.)
-- Precio is the general list's price for every region, null when the list has none.
CREATE OR REPLACE FUNCTION xopgetarticulos_44(p_consulta text)
RETURNS TABLE ("IdPresentacion" integer, "EAN" text, "Descripcion" text, "IdArticulo" text, "Marca" text, "Precio" numeric) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    IF coalesce(p_consulta, '') ~ '[[:alnum:]]{3}' THEN
        RETURN QUERY
        SELECT p.idpresentacion, p.ean, a.descripcion || ' ' || p.presentacion, a.idarticulo, a.marca, d.precio
        FROM presentaciones p JOIN articulos a ON a.idarticulo = p.idarticulo
        LEFT JOIN LATERAL (SELECT x.precio FROM listas_precios_det x
                           WHERE x.idlistaprecios = 0 AND x.idpresentacion = p.idpresentacion AND x.idzona = 0
                           LIMIT 1) d ON true
        WHERE p.estado = 'A'
          AND (p.idpresentacion = ANY (ARRAY(SELECT x.idpresentacion FROM presentaciones x
                                             WHERE x.ean LIKE coalesce(p_consulta, '')))
               OR p.idarticulo = ANY (ARRAY(SELECT y.idarticulo FROM articulos y
                                             WHERE (upper(coalesce(y.idarticulo, '')) LIKE upper(coalesce(p_consulta, ''))
                                                    AND y.idarticulo LIKE coalesce(p_consulta, ''))
                                                OR upper(coalesce(y.descripcion, '')) LIKE upper(coalesce(p_consulta, '')))))
        ORDER BY a.descripcion, p.idpresentacion;
    ELSE
        RETURN QUERY
        SELECT p.idpresentacion, p.ean, a.descripcion || ' ' || p.presentacion, a.idarticulo, a.marca, d.precio
        FROM presentaciones p JOIN articulos a ON a.idarticulo = p.idarticulo
        LEFT JOIN LATERAL (SELECT x.precio FROM listas_precios_det x
                           WHERE x.idlistaprecios = 0 AND x.idpresentacion = p.idpresentacion AND x.idzona = 0
                           LIMIT 1) d ON true
        WHERE p.estado = 'A'
          AND (p.ean LIKE coalesce(p_consulta, '') OR p.idarticulo LIKE coalesce(p_consulta, '')
               OR upper(a.descripcion) LIKE upper(coalesce(p_consulta, '')))
        ORDER BY a.descripcion, p.idpresentacion;
    END IF;
END
$$;
