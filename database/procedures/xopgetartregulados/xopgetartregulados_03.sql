-- One regulated-product rule.
CREATE OR REPLACE FUNCTION xopgetartregulados_03(p_idregulado integer)
RETURNS TABLE ("IdArticulo" text, "Articulo" text, "IdTipoArticulo" integer, "Tipo" text, "Maximo" numeric, "Dias" integer)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT r.idarticulo, a.descripcion, r.idtipoarticulo, coalesce(f.descripcion, ''), r.maximo, r.dias
      FROM regulados r JOIN articulos a ON a.idarticulo = r.idarticulo
      LEFT JOIN familias f ON f.idfamilia = r.idtipoarticulo
     WHERE r.idregulado = p_idregulado;
END $$;
