-- Presentations in sale, for the margins of an internal customer. A text with three letters or
-- digits in a row has trigrams: the matching presentations and articles are found first, each through
-- its own index, and only their rows are joined. A shorter text matches most rows, which two scans
-- and a hash join read fastest.
CREATE OR REPLACE FUNCTION xopgetconsultas_3(p_consulta text)
RETURNS TABLE ("IdPresentacion" integer, "IdArticulo" text, "Descripcion" text, "Presentacion" text, "Proveedor" text)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    IF coalesce(p_consulta, '') ~ '[[:alnum:]]{3}' THEN
        RETURN QUERY
        SELECT p.idpresentacion, a.idarticulo, a.descripcion, p.presentacion, a.proveedor
        FROM presentaciones p JOIN articulos a ON a.idarticulo = p.idarticulo
        WHERE p.estado = 'A' AND NOT a.descontinuado
          AND (p.idpresentacion = ANY (ARRAY(SELECT x.idpresentacion FROM presentaciones x
                                             WHERE coincide(x.idpresentacion::text, p_consulta)))
               OR p.idarticulo = ANY (ARRAY(SELECT y.idarticulo FROM articulos y
                                             WHERE coincide(y.idarticulo, p_consulta) OR coincide(y.descripcion, p_consulta))))
        ORDER BY a.descripcion, p.idpresentacion;
    ELSE
        RETURN QUERY
        SELECT p.idpresentacion, a.idarticulo, a.descripcion, p.presentacion, a.proveedor
        FROM presentaciones p JOIN articulos a ON a.idarticulo = p.idarticulo
        WHERE p.estado = 'A' AND NOT a.descontinuado
          AND (coincide(a.idarticulo, p_consulta) OR coincide(a.descripcion, p_consulta) OR coincide(p.idpresentacion::text, p_consulta))
        ORDER BY a.descripcion, p.idpresentacion;
    END IF;
END
$$;
