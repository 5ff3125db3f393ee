-- Active presentations by barcode, article code or description; the caller sends the pattern ready.
-- The matching presentations and articles are found first, each through its own index, and only
-- their rows are read and joined: an OR across the two tables would have to join them all first.
-- (The upper() comparison of the code is implied by the exact one and lets the code's index serve.)
CREATE OR REPLACE FUNCTION xopgetarticulos_44(p_consulta text)
RETURNS TABLE ("IdPresentacion" integer, "EAN" text, "Descripcion" text) LANGUAGE sql STABLE AS $$
    SELECT p.idpresentacion, p.ean, a.descripcion || ' ' || p.presentacion
    FROM presentaciones p JOIN articulos a ON a.idarticulo = p.idarticulo
    WHERE p.estado = 'A'
      AND (p.idpresentacion = ANY (ARRAY(SELECT x.idpresentacion FROM presentaciones x
                                         WHERE x.ean LIKE coalesce(p_consulta, '')))
           OR p.idarticulo = ANY (ARRAY(SELECT y.idarticulo FROM articulos y
                                         WHERE (upper(coalesce(y.idarticulo, '')) LIKE upper(coalesce(p_consulta, ''))
                                                AND y.idarticulo LIKE coalesce(p_consulta, ''))
                                            OR upper(coalesce(y.descripcion, '')) LIKE upper(coalesce(p_consulta, '')))))
    ORDER BY a.descripcion, p.idpresentacion
$$;
