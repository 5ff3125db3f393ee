-- Precursor-controlled articles a customer has no quota for yet.
CREATE OR REPLACE FUNCTION xopgetprecursores_13(p_idcliente text, p_consulta text)
RETURNS TABLE ("IdArticulo" text, "Descripcion" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT a.idarticulo, a.descripcion
    FROM articulos a
    WHERE a.regulado AND NOT a.descontinuado
      AND NOT EXISTS (SELECT 1 FROM clientes_precursores p WHERE p.idcliente = p_idcliente AND p.idarticulo = a.idarticulo)
      AND (coincide(a.idarticulo, p_consulta) OR coincide(a.descripcion, p_consulta))
    ORDER BY a.descripcion, a.idarticulo
$$;
