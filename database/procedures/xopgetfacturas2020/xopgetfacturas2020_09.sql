-- Format 150's rows: one per line, the header repeated on each.
CREATE OR REPLACE FUNCTION xopgetfacturas2020_09(p_serie text, p_numero integer)
RETURNS TABLE ("SERIE" text, "NUMERO" text, "CAE" text, "tNit" text, "IdCliente" text, "tCliente" text, "tDireccion" text,
               "Telefono" text, "Referencia" text, "TipoPago" text, "Total" numeric, "Entrega" text, "Instrucciones" text,
               "CANTIDAD" numeric, "IdArticulo" text, "Articulo" text, "Precio" numeric, "TLinea" numeric)
LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT h.eserie, h.enumero, h.cae, h.tnit, h.idcliente, h.tnombre, h.tdireccion, h.ttelefono, h.referencia, h.ttipopago,
           h.total, h.entrega, h.instrucciones,
           d.cantidad, d.idarticulo, d.descripcion || ' ' || coalesce(d.presentacion, ''), round(d.total / d.cantidad, 6), d.total
    FROM factura_fel_impresion(p_serie, p_numero) h
    JOIN facturas_det d ON d.serie = p_serie AND d.numero = p_numero
    ORDER BY d.linea
$$;
