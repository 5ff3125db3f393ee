-- The lines of a counter order as its ticket prints them, in the order they were added. An order the
-- user may not see answers no line.
CREATE OR REPLACE FUNCTION xopgetpedidos_n(p_serie text, p_numero integer)
RETURNS TABLE ("Cantidad" numeric, "IdArticulo" text, "Articulo" text, "Presentacion" text, "Lote" text,
               "IdBodega" text, "BODEGA" text, "Proveedor" text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    RETURN QUERY
    SELECT d.cantidad, d.idarticulo, coalesce(nullif(d.descripcion, ''), a.descripcion), p.presentacion,
           coalesce(l.numero_lote, 'N/A'), d.idbodega, coalesce(b.nombre, ''), coalesce(a.proveedor, '')
      FROM pedidos_det d
      JOIN pedidos_enc e ON e.serie = d.serie AND e.numero = d.numero
      JOIN presentaciones p ON p.idpresentacion = d.idpresentacion
      JOIN articulos a ON a.idarticulo = d.idarticulo
      LEFT JOIN lotes l ON l.idlote = d.idlote
      LEFT JOIN bodegas b ON b.idbodega = d.idbodega
     WHERE d.serie = p_serie AND d.numero = p_numero AND (e.idusuario = v_usuario OR e.pos)
     ORDER BY d.idtabla;
END $$;
