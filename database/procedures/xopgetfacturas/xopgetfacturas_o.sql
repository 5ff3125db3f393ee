-- An invoice for the per-series form of format 25: one row per line in line order, the header
-- repeated on each.
CREATE OR REPLACE FUNCTION xopgetfacturas_o(p_serie text, p_numero integer)
RETURNS TABLE ("SERIE" text, "NUMERO" integer, "Fecha" timestamp, "Nombre" text, "Nit" text, "Direccion" text,
               "IdVendedor" text, "Cantidad" numeric, "IdArticulo" text, "Articulo" text, "Presentacion" text,
               "Precio_Final" numeric, "Valor" numeric)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT f.serie, f.numero, f.fecha, f.tnombre, f.tnit, f.tdireccion, coalesce(f.idvendedor, ''),
           d.cantidad, d.idarticulo, d.descripcion, d.presentacion, d.precio, d.total
    FROM facturas_enc f
    JOIN facturas_det d ON d.serie = f.serie AND d.numero = f.numero
    WHERE f.serie = p_serie AND f.numero = p_numero
    ORDER BY d.linea;
END $$;
