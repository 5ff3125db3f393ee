-- The active presentations that may be added to a special list: found by article code or
-- description, those the list already holds left out. Saldo is the stock free of reservations.
CREATE OR REPLACE FUNCTION xopgetarticulos_3(p_consulta text, p_idlistaprecios integer)
RETURNS TABLE ("IdPresentacion" integer, "IdArticulo" text, "Descripcion" text, "Presentacion" text,
               "Proveedor" text, "Saldo" numeric) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    WITH encontrados AS (
        SELECT a.idarticulo FROM articulos a WHERE coincide(a.idarticulo, p_consulta)
        UNION
        SELECT a.idarticulo FROM articulos a WHERE coincide(a.descripcion, p_consulta)
    )
    SELECT p.idpresentacion, a.idarticulo, a.descripcion, p.presentacion, a.proveedor,
           coalesce((SELECT sum(e.existencia - e.reserva) FROM existencias e WHERE e.idpresentacion = p.idpresentacion), 0)
      FROM encontrados f
      JOIN articulos a ON a.idarticulo = f.idarticulo
      JOIN presentaciones p ON p.idarticulo = a.idarticulo
     WHERE p.estado = 'A' AND NOT a.descontinuado
       AND NOT EXISTS (SELECT 1 FROM listas_precios_det d
                        WHERE d.idlistaprecios = p_idlistaprecios AND d.idpresentacion = p.idpresentacion)
     ORDER BY a.descripcion, p.presentacion, p.idpresentacion
$$;
