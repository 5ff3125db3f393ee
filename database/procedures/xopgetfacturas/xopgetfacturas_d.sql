-- An invoice for the direct layouts on pre-printed forms: one row per line in line order, the header
-- repeated on each. Hora_Operado is when the invoice was made, Hora_Impreso the server's time now.
-- PED_ID names the order it came from; Entrega, Instrucciones and Desglozar are that order's.
-- Impuesto is the tax of one unit, SImpuesto and tImpuesto the line before tax and its tax.
-- Factor and Base break a presentation down into its base unit; Tipo is the article's family.
-- vTipo and vMarca are flags whose second character "1" asks for Tipo and Marca to be printed: set
-- when the article has them. PSImpuesto is the unit price before tax. The customer's line of business,
-- fax and whether it withholds tax (Retenedor 1), the order's exchange rate (TasaRef, 0 when none),
-- purchase order and free texts, and the invoice's other charges, price kind and due date serve the
-- forms that print them; tNit, tCliente, tNombre and tDireccion are the invoice's own. POSGiro,
-- POSRegistro and POSTelefono are the receptor's line of business, registration (kept in the fax field)
-- and telephone that the cash desk's forms print.
CREATE OR REPLACE FUNCTION xopgetfacturas_d(p_serie text, p_numero integer)
RETURNS TABLE ("SERIE" text, "NUMERO" integer, "Fecha" timestamp, "Hora_Operado" timestamp, "Hora_Impreso" timestamp,
               "IdCliente" text, "Nombre" text, "Nit" text, "Direccion" text, "Telefono" text, "Entrega" text,
               "PED_ID" text, "DIAS" integer, "PAGO" text, "IdVendedor" text, "Instrucciones" text, "Desglozar" text,
               "Cantidad" numeric, "Medida" text, "EMPAQUE" text, "IdArticulo" text, "Articulo" text, "Presentacion" text,
               "vTipo" text, "Tipo" text, "vMarca" text, "Marca" text, "Precio_Final" numeric, "Impuesto" numeric,
               "SImpuesto" numeric, "tImpuesto" numeric, "Valor" numeric, "Factor" numeric, "Base" text,
               "PSImpuesto" numeric, "TasaRef" numeric, "Giro" text, "Fax" text, "Retenedor" integer, "OCCliente" text,
               "OTROS" numeric, "IdTipoPrecio" text, "Vence" date, "TextoA01" text, "TextoA02" text,
               "tNit" text, "tCliente" text, "tNombre" text, "tDireccion" text,
               "POSGiro" text, "POSRegistro" text, "POSTelefono" text)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT f.serie, f.numero, f.fecha, f.fecha, localtimestamp,
           f.idcliente, f.tnombre, f.tnit, f.tdireccion, coalesce(c.telefono, ''), coalesce(p.entrega, ''),
           coalesce(f.serie_p || '-' || f.numero_p, ''), f.dias, CASE WHEN t.contado IS false THEN 'CREDITO' ELSE coalesce(t.descripcion, '') END, coalesce(f.idvendedor, ''),
           coalesce(p.instrucciones, ''), coalesce(p.desglozar::text, 'N'),
           d.cantidad, coalesce(pr.unidad, ''), coalesce(trim_scale(pr.factor)::text, ''), d.idarticulo, d.descripcion,
           d.presentacion,
           CASE WHEN coalesce(fa.descripcion, '') <> '' THEN '01' ELSE '00' END, coalesce(fa.descripcion, ''),
           CASE WHEN coalesce(a.marca, '') <> '' THEN '01' ELSE '00' END, coalesce(a.marca, ''),
           d.precio, round(d.iva / d.cantidad, 6), d.subtotal, d.iva, d.total, coalesce(pr.factor, 1), coalesce(pr.unidad, ''),
           d.precio - round(d.iva / d.cantidad, 6), coalesce(p.tasaref, 0), coalesce(c.giro, ''), coalesce(c.fax, ''),
           coalesce(c.retenedor, 0)::integer, coalesce(p.occliente, ''), f.otros, f.idtipoprecio::text, f.vence,
           coalesce(p.textoa01, ''), coalesce(p.textoa02, ''), f.tnit, f.idcliente, f.tnombre, f.tdireccion,
           coalesce(c.giro, ''), coalesce(c.fax, ''), coalesce(c.telefono, '')
    FROM facturas_enc f
    JOIN facturas_det d ON d.serie = f.serie AND d.numero = f.numero
    LEFT JOIN clientes c ON c.idcliente = f.idcliente
    LEFT JOIN pedidos_enc p ON p.serie = f.serie_p AND p.numero = f.numero_p
    LEFT JOIN tipo_pago t ON t.idtipopago = f.idtipopago
    LEFT JOIN presentaciones pr ON pr.idpresentacion = d.idpresentacion
    LEFT JOIN articulos a ON a.idarticulo = d.idarticulo
    LEFT JOIN familias fa ON fa.idfamilia = a.idfamilia
    WHERE f.serie = p_serie AND f.numero = p_numero
    ORDER BY d.linea;
END $$;
