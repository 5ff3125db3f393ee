-- Presentations in sale, for the margins of an internal customer.
CREATE OR REPLACE FUNCTION xopgetconsultas_3(p_consulta text)
RETURNS TABLE ("IdPresentacion" integer, "IdArticulo" text, "Descripcion" text, "Presentacion" text, "Proveedor" text)
LANGUAGE sql STABLE AS $$
    SELECT p.idpresentacion, a.idarticulo, a.descripcion, p.presentacion, a.proveedor
    FROM presentaciones p JOIN articulos a ON a.idarticulo = p.idarticulo
    WHERE p.estado = 'A' AND NOT a.descontinuado
      AND (coincide(a.idarticulo, p_consulta) OR coincide(a.descripcion, p_consulta) OR coincide(p.idpresentacion::text, p_consulta))
    ORDER BY a.descripcion, p.idpresentacion
$$;
