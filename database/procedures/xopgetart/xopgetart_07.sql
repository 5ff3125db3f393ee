-- Candidates for a customer's sales programming: the article types (families) and the active articles
-- whose code or description holds the text, each with its type and supplier.
CREATE OR REPLACE FUNCTION xopgetart_07(p_consulta text)
RETURNS TABLE ("IdTipoArticulo" integer, "IdProveedor" text, "IdArticulo" text, "Articulo" text, "Tipo" text,
               "Proveedor" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT f.idfamilia, ''::text, ''::text, ''::text, f.descripcion, ''::text
      FROM familias f
     WHERE coincide(f.descripcion, p_consulta)
    UNION ALL
    (SELECT a.idfamilia, a.proveedor, a.idarticulo, a.descripcion, f.descripcion, coalesce(p.nombre, a.proveedor)
       FROM articulos a
       JOIN familias f ON f.idfamilia = a.idfamilia
       LEFT JOIN proveedores p ON p.idproveedor = a.proveedor
      WHERE NOT a.descontinuado AND (coincide(a.idarticulo, p_consulta) OR coincide(a.descripcion, p_consulta))
      ORDER BY a.descripcion, a.idarticulo
      LIMIT 500);
END $$;
