-- The lines of an invoice as the legacy reprint layout prints them, in their order, each with the
-- invoice's number and customer for the layout's header.
CREATE OR REPLACE FUNCTION xopgetfacturas_10(p_serie text, p_numero integer)
RETURNS TABLE ("Serie" text, "Numero" integer, "IdCliente" text, "tNombre" text, "tNit" text, "tDireccion" text,
               "Linea" integer, "Cantidad" numeric, "IdArticulo" text, "Descripcion" text, "Presentacion" text,
               "Precio" numeric, "Total" numeric, "REPORTDATE" timestamp)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT f.serie, f.numero, f.idcliente, f.tnombre, f.tnit, f.tdireccion,
           d.linea, d.cantidad, d.idarticulo, d.descripcion, d.presentacion, d.precio, d.total, localtimestamp
      FROM facturas_enc f
      JOIN facturas_det d ON d.serie = f.serie AND d.numero = f.numero
     WHERE f.serie = p_serie AND f.numero = p_numero
     ORDER BY d.linea;
END $$;
