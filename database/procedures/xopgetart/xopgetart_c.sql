-- Articles with their kind (the article's family).
CREATE OR REPLACE FUNCTION xopgetart_c(p_consulta text)
RETURNS TABLE ("IdArticulo" text, "Articulo" text, "IdTipoArticulo" integer, "Tipo" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT a.idarticulo, a.descripcion, f.idfamilia, f.descripcion
    FROM articulos a JOIN familias f ON f.idfamilia = a.idfamilia
    WHERE coincide(a.idarticulo, p_consulta) OR coincide(a.descripcion, p_consulta)
    ORDER BY a.descripcion, a.idarticulo
$$;
