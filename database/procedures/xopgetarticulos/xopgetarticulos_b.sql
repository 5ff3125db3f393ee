-- Articles in sale found by code or description.
CREATE OR REPLACE FUNCTION xopgetarticulos_b(p_consulta text)
RETURNS TABLE ("IDARTICULO" text, "DESCRIPCION" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT a.idarticulo, a.descripcion
    FROM articulos a
    WHERE NOT a.descontinuado AND (coincide(a.idarticulo, p_consulta) OR coincide(a.descripcion, p_consulta))
    ORDER BY a.descripcion, a.idarticulo
$$;
