-- The lines of one of the user's orders, in the order they were added.
CREATE OR REPLACE FUNCTION xopgetpedidos_d(p_serie text, p_numero integer)
RETURNS TABLE ("IDTABLA" integer, "IDARTICULO" text, "ARTICULO" text, "PRESENTACION" text, "CANTIDAD" numeric,
               "PRECIO_FINAL" numeric, "TOTAL" numeric, "LOTE" text, "BODEGA" text, "DUA" text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    RETURN QUERY
    SELECT d.idtabla, d.idarticulo, a.descripcion, p.presentacion, d.cantidad, d.precio_final, d.total,
           coalesce(l.numero_lote, 'N/A'), coalesce(b.nombre, 'N/A'), coalesce(d.dua, l.dua, '')
      FROM pedidos_det d
      JOIN pedidos_enc e ON e.serie = d.serie AND e.numero = d.numero
      JOIN presentaciones p ON p.idpresentacion = d.idpresentacion
      JOIN articulos a ON a.idarticulo = d.idarticulo
      LEFT JOIN lotes l ON l.idlote = d.idlote
      LEFT JOIN bodegas b ON b.idbodega = d.idbodega
     WHERE d.serie = p_serie AND d.numero = p_numero AND (e.idusuario = v_usuario OR e.pos)
     ORDER BY d.idtabla;
END $$;
