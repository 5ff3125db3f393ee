-- Every regulated-product rule.
CREATE OR REPLACE FUNCTION xopgetartregulados_02()
RETURNS TABLE ("IdRegulado" integer, "IdArticulo" text, "Articulo" text, "Tipo" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT r.idregulado, r.idarticulo, a.descripcion, coalesce(f.descripcion, '')
      FROM regulados r JOIN articulos a ON a.idarticulo = r.idarticulo
      LEFT JOIN familias f ON f.idfamilia = r.idtipoarticulo
     ORDER BY a.descripcion, r.idregulado;
END $$;
