-- An invoice for the receipt tickets and the GFACE registration: one row per line, in line order, the
-- header repeated on each. Precio is the unit price with tax, Impuesto the tax of one unit, tlinea the
-- line total with tax; VALOR, IVA and Total the invoice's net, tax and total. The e* columns are the
-- series' codes at the GFACE certifier and the currency's ISO code.
CREATE OR REPLACE FUNCTION xopgetfacturas_09(p_serie text, p_numero integer)
RETURNS TABLE ("tNit" text, "tNombre" text, "tDireccion" text, "SERIE_PED" text, "NUMERO_PED" integer,
               "Cantidad" numeric, "IdArticulo" text, "Descripcion" text, "Tipo" text, "Empaque" text,
               "Medida" text, "Precio" numeric, "Impuesto" numeric, "tlinea" numeric,
               "eResolucion" text, "eSerie" text, "eMoneda" text, "Fecha" timestamp, "IVA" numeric, "VALOR" numeric,
               "Total" numeric, "eEmpresa" text, "eSucursal" text, "eOperacion" text, "eGeneracion" text,
               "IdCliente" text, "IdVendedor" text)
LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT f.tnit, f.tnombre, f.tdireccion, f.serie_p, f.numero_p,
           d.cantidad, d.idarticulo, d.descripcion, coalesce(a.marca, ''), d.presentacion,
           coalesce(p.unidad, ''), d.precio, round(d.iva / d.cantidad, 6), d.total,
           coalesce(s.eresolucion, ''), coalesce(s.eserie, ''), coalesce(m.codigoiso, f.idmoneda), f.fecha, f.iva, f.subtotal,
           f.total, coalesce(s.eempresa, ''), coalesce(s.esucursal, ''), coalesce(s.eoperacion, ''), coalesce(s.egeneracion, ''),
           f.idcliente, f.idvendedor
    FROM facturas_enc f
    JOIN facturas_det d ON d.serie = f.serie AND d.numero = f.numero
    JOIN series_facturas s ON s.serie = f.serie
    LEFT JOIN monedas m ON m.idmoneda = f.idmoneda
    LEFT JOIN articulos a ON a.idarticulo = d.idarticulo
    LEFT JOIN presentaciones p ON p.idpresentacion = d.idpresentacion
    WHERE f.serie = p_serie AND f.numero = p_numero
    ORDER BY d.linea
$$;
