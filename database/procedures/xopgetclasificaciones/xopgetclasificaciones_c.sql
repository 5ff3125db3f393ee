-- The articles of a classification whose code or description holds the text.
CREATE OR REPLACE FUNCTION xopgetclasificaciones_c(p_consulta text, p_idclasificacion integer)
RETURNS TABLE ("IDTABLA" integer, "IDARTICULO" text, "DESCRIPCION" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT x.idtabla, a.idarticulo, a.descripcion
    FROM clasificaciones_articulos x JOIN articulos a ON a.idarticulo = x.idarticulo
    WHERE x.idclasificacion = p_idclasificacion AND (coincide(a.idarticulo, p_consulta) OR coincide(a.descripcion, p_consulta))
    ORDER BY a.descripcion, a.idarticulo;
END $$;
