-- The lines of an invoice for its FEL letter layouts, each carrying the invoice's own columns (customer,
-- order, payment terms, seller, authorization, delivery and instructions), so a page shows them on its
-- header and footer whichever lines it holds. The unit price is the one the line total is made of. The
-- export layouts add the batch, the presentation, the country of origin and the supplier of each line.
CREATE OR REPLACE FUNCTION xopgetfacturas_33(p_serie text, p_numero integer)
RETURNS TABLE ("tNit" text, "tCliente" text, "tDireccion" text, "Telefono" text, "IdCliente" text, "PED_ID" text,
               "TIPOPAGO" text, "VENDEDOR" text, "NIF" text, "CAE" text, "FECHACERT" timestamp, "REFERENCIA" text,
               "CANTIDAD" numeric, "IdArticulo" text, "Articulo" text, "Precio" numeric, "TLinea" numeric, "Total" numeric,
               "Entrega" text, "Instrucciones" text, "LOTE" text, "MEDIDA" text, "PAIS" text, "Proveedor" text)
LANGUAGE sql AS $$
    SELECT sesion_usuario();
    SELECT f.tnit, f.tnombre, f.tdireccion, coalesce(c.telefono, ''), f.idcliente,
           coalesce(f.serie_p || '-' || f.numero_p, ''), coalesce(t.descripcion, ''), coalesce(v.nombre, ''),
           coalesce(c.nif, ''), coalesce(f.cae, ''), f.fechacertificacion, f.serie || '-' || f.numero,
           d.cantidad, d.idarticulo, d.descripcion,
           CASE WHEN d.descuento = 0 THEN d.precio ELSE round(d.total / d.cantidad, 6) END, d.total, f.total,
           coalesce(nullif(btrim(p.entrega), ''), f.tdireccion), coalesce(p.instrucciones, ''),
           coalesce(l.numero_lote, ''), d.presentacion, coalesce(a.paisorigen, ''), coalesce(a.proveedor, '')
    FROM facturas_enc f
    JOIN facturas_det d ON d.serie = f.serie AND d.numero = f.numero
    LEFT JOIN lotes l ON l.idlote = d.idlote
    LEFT JOIN articulos a ON a.idarticulo = d.idarticulo
    LEFT JOIN clientes c ON c.idcliente = f.idcliente
    LEFT JOIN tipo_pago t ON t.idtipopago = f.idtipopago
    LEFT JOIN vendedores v ON v.idvendedor = f.idvendedor
    LEFT JOIN pedidos_enc p ON p.serie = f.serie_p AND p.numero = f.numero_p
    WHERE f.serie = p_serie AND f.numero = p_numero
    ORDER BY d.linea
$$;
