-- The check list of an order: one row per line in line order, the header repeated on each. ENTREGA
-- is the order's delivery address, TENTREGA its delivery type, TRANS its carrier, Despacho the
-- delivery type as the pick list prints it; BODEGA the warehouse's name. REPORTDATE is the server's time, printed
-- in the common page footer.
CREATE OR REPLACE FUNCTION xopgetpedidos_s(p_serie text, p_numero integer)
RETURNS TABLE ("SERIE" text, "NUMERO" integer, "FECHA" timestamp, "ESTADO" text, "CLIENTE" text, "VENDEDOR" text,
               "ENTREGA" text, "TENTREGA" text, "TRANS" text, "INSTRUCCIONES" text, "IDARTICULO" text, "ARTICULO" text,
               "IDPRESENTACION" integer, "PRESENTACION" text, "PROVEEDOR" text, "NUMERO_LOTE" text, "CANTIDAD" numeric,
               "BODEGA" text, "Despacho" text, "REPORTDATE" timestamp)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT p.serie, p.numero, p.fecha, p.estado::text, coalesce(p.idcliente || ' - ', '') || coalesce(p.tnombre, ''),
           coalesce(v.nombre, ''), coalesce(nullif(btrim(p.entrega), ''), p.tdireccion, ''), coalesce(t.descripcion, ''),
           coalesce(tr.nombre, ''), coalesce(p.instrucciones, ''), d.idarticulo,
           coalesce(d.descripcion, a.descripcion), d.idpresentacion, pr.presentacion, a.proveedor,
           coalesce(l.numero_lote, ''), d.cantidad, coalesce(b.nombre, d.idbodega), coalesce(t.descripcion, ''), localtimestamp
    FROM pedidos_enc p
    JOIN pedidos_det d ON d.serie = p.serie AND d.numero = p.numero
    JOIN articulos a ON a.idarticulo = d.idarticulo
    JOIN presentaciones pr ON pr.idpresentacion = d.idpresentacion
    LEFT JOIN vendedores v ON v.idvendedor = p.idvendedor
    LEFT JOIN tipo_entrega t ON t.idtipoentrega = p.idtipoentrega
    LEFT JOIN transporte_cliente tr ON tr.idtran = p.idtran
    LEFT JOIN lotes l ON l.idlote = d.idlote
    LEFT JOIN bodegas b ON b.idbodega = d.idbodega
    WHERE p.serie = p_serie AND p.numero = p_numero
    ORDER BY d.idtabla;
END $$;
