-- The lines of an order in the invoicing queue, as the invoice will carry them.
CREATE OR REPLACE FUNCTION xopgetpedidos_l(p_serie text, p_numero integer)
RETURNS TABLE ("IDTABLA" integer, "IDARTICULO" text, "ARTICULO" text, "PRESENTACION" text, "CANTIDAD" numeric, "LOTE" text,
               "BODEGA" text)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT d.idtabla, d.idarticulo, coalesce(nullif(btrim(d.descripcion), ''), a.descripcion), pr.presentacion, d.cantidad,
           l.numero_lote, b.nombre
      FROM pedidos_det d
      JOIN articulos a ON a.idarticulo = d.idarticulo
      JOIN presentaciones pr ON pr.idpresentacion = d.idpresentacion
      LEFT JOIN lotes l ON l.idlote = d.idlote
      LEFT JOIN bodegas b ON b.idbodega = d.idbodega
     WHERE d.serie = p_serie AND d.numero = p_numero
     ORDER BY d.idtabla;
END $$;
