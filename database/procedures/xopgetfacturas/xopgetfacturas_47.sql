-- The invoice view: the header (customer, seller, order, users, approvals of its order) on every row,
-- one row per line. An invoice without lines answers one row whose line columns are NULL.
CREATE OR REPLACE FUNCTION xopgetfacturas_47(p_serie text, p_numero integer)
RETURNS TABLE ("IDCLIENTE" text, "TNOMBRE" text, "TNIT" text, "VENDEDOR" text, "FECHA" timestamp, "Ped_Id" text,
               "Usuario" text, "UsuarioF" text, "Instrucciones" text, "Autoriza_Precio" text, "Fecha_Precio" timestamp,
               "Autoriza_Credito" text, "Fecha_Credito" timestamp, "IDTABLA" bigint, "IDARTICULO" text, "ARTICULO" text,
               "PRESENTACION" text, "CANTIDAD" numeric, "PRECIO_FINAL" numeric, "VALOR" numeric)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT f.idcliente, f.tnombre, f.tnit,
           CASE WHEN v.idvendedor IS NULL THEN f.idvendedor ELSE v.idvendedor || ' - ' || v.nombre END,
           f.fecha,
           CASE WHEN f.serie_p IS NULL THEN NULL ELSE f.serie_p || '-' || f.numero_p END,
           p.idusuario, f.idusuario, p.instrucciones,
           p.idusuarioprecio, p.fecha_precio, p.idusuariocredito, p.fecha_credito,
           d.idtabla, d.idarticulo, d.descripcion, d.presentacion, d.cantidad, d.precio, d.total
      FROM facturas_enc f
      LEFT JOIN vendedores v ON v.idvendedor = f.idvendedor
      LEFT JOIN pedidos_enc p ON p.serie = f.serie_p AND p.numero = f.numero_p
      LEFT JOIN facturas_det d ON d.serie = f.serie AND d.numero = f.numero
     WHERE f.serie = p_serie AND f.numero = p_numero
     ORDER BY d.linea;
END $$;
