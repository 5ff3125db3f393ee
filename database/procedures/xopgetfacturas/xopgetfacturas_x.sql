-- The pick list of an invoice: one row per line in line order, the header repeated on each.
-- ENTREGA and INSTRUCCIONES come from the order the invoice was made from (the invoice's own address
-- when the order has none); Despacho is that order's delivery type; BODEGA the warehouse's name.
-- REPORTDATE is the server's time, printed in the common page footer.
CREATE OR REPLACE FUNCTION xopgetfacturas_x(p_serie text, p_numero integer)
RETURNS TABLE ("SERIE" text, "NUMERO" integer, "FECHA" timestamp, "CLIENTE" text, "VENDEDOR" text, "ENTREGA" text,
               "INSTRUCCIONES" text, "IDARTICULO" text, "ARTICULO" text, "PRESENTACION" text, "NUMERO_LOTE" text,
               "CANTIDAD" numeric, "BODEGA" text, "Despacho" text, "REPORTDATE" timestamp)
LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT f.serie, f.numero, f.fecha, f.idcliente || ' - ' || f.tnombre, coalesce(v.nombre, ''),
           coalesce(nullif(btrim(p.entrega), ''), f.tdireccion), coalesce(p.instrucciones, ''),
           d.idarticulo, d.descripcion, d.presentacion, coalesce(l.numero_lote, ''), d.cantidad,
           coalesce(b.nombre, d.idbodega), coalesce(t.descripcion, ''), localtimestamp
    FROM facturas_enc f
    JOIN facturas_det d ON d.serie = f.serie AND d.numero = f.numero
    LEFT JOIN vendedores v ON v.idvendedor = f.idvendedor
    LEFT JOIN pedidos_enc p ON p.serie = f.serie_p AND p.numero = f.numero_p
    LEFT JOIN tipo_entrega t ON t.idtipoentrega = p.idtipoentrega
    LEFT JOIN lotes l ON l.idlote = d.idlote
    LEFT JOIN bodegas b ON b.idbodega = d.idbodega
    WHERE f.serie = p_serie AND f.numero = p_numero
    ORDER BY d.linea
$$;
