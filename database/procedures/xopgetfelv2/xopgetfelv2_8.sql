-- The FEL rows of a special invoice: one per line, in line order, each carrying the document's own
-- columns too, so the first row is also the header. The issuer is the series' legal data, the receptor
-- the seller by CUI; montoISR is the income tax withheld, and the VAT withheld is the document's VAT.
CREATE OR REPLACE FUNCTION xopgetfelv2_8(p_serie text, p_numero integer)
RETURNS TABLE ("Tipo" text, "Exportacion" text, "TipoPrecio" text, "Moneda" text, "Fecha" timestamp, "Establecimiento" text,
               "EMail" text, "Nit" text, "NombreComercial" text, "RazonSocial" text, "Direccion" text, "CodigoPostal" text,
               "Municipio" text, "Departamento" text, "Identidad" text, "tNombre" text, "tDireccion" text, "montoISR" numeric,
               "CodigoProveedor" text, "TelefonoProveedor" text, "Referencia" text, "HechoPor" text,
               "Cantidad" numeric, "Descripcion" text, "Precio_Final" numeric, "Total" numeric, "montoGravable" numeric,
               "montoImpuesto" numeric)
LANGUAGE sql AS $$
    SELECT sesion_usuario();
    SELECT 'FESP'::text, 'NO'::text, 'I'::text,
           coalesce(m.codigoiso, e.idmoneda),
           e.fecha,
           s.establecimiento::text,
           coalesce(d.mail, ''),
           fel_nit(coalesce(nullif(s.nit, ''), d.nit)),
           s.nombrecomercial, s.razonsocial, s.direccion,
           coalesce(nullif(s.codigopostal, ''), '01001'),
           s.municipio, s.departamento,
           e.identidad, e.nombre,
           coalesce(nullif(btrim(e.direccion), ''), 'CIUDAD'),
           e.montoisr,
           coalesce(e.idproveedor, ''), e.telefono,
           e.serie || '-' || e.numero,
           e.idusuario,
           l.cantidad, l.descripcion, l.precio, l.total, l.subtotal, l.iva
    FROM facturas_especiales e
    JOIN facturas_especiales_det l ON l.serie = e.serie AND l.numero = e.numero
    JOIN series_facturas s ON s.serie = e.serie
    CROSS JOIN sysdata d
    LEFT JOIN monedas m ON m.idmoneda = e.idmoneda
    WHERE e.serie = p_serie AND e.numero = p_numero
    ORDER BY l.linea
$$;
