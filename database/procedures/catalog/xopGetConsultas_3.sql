-- Presentations in sale, for the margins of an internal customer. The matching presentations and
-- articles are found first, each through its own index, and only their rows are joined.
CREATE OR REPLACE FUNCTION xopgetconsultas_3(p_consulta text)
RETURNS TABLE ("IdPresentacion" integer, "IdArticulo" text, "Descripcion" text, "Presentacion" text, "Proveedor" text)
LANGUAGE sql STABLE AS $$
    SELECT p.idpresentacion, a.idarticulo, a.descripcion, p.presentacion, a.proveedor
    FROM presentaciones p JOIN articulos a ON a.idarticulo = p.idarticulo
    WHERE p.estado = 'A' AND NOT a.descontinuado
      AND (p.idpresentacion = ANY (ARRAY(SELECT x.idpresentacion FROM presentaciones x
                                         WHERE coincide(x.idpresentacion::text, p_consulta)))
           OR p.idarticulo = ANY (ARRAY(SELECT y.idarticulo FROM articulos y
                                         WHERE coincide(y.idarticulo, p_consulta) OR coincide(y.descripcion, p_consulta))))
    ORDER BY a.descripcion, p.idpresentacion
$$;
