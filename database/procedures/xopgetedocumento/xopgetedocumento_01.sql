-- The stored electronic document of an invoice as its printed layouts read it: one row per line, the
-- document's columns repeated on each (a row even without lines). The issuer is the series' legal data,
-- so one layout serves every branch; the authorization is the one the certification stored, blank
-- while the invoice is not certified. Cobrado is what was handed over at the desk for it (the payments
-- of the invoice or of its order, change included), 0 when nothing was paid there; Referencia names
-- the invoice itself, SERIE_PED and NUMERO_PED the order it came from. Per line, Tipo is the article's
-- brand, Empaque the presentation and Medida its unit. An invoice of the earlier scheme answers its GFACE
-- registration (SerieFace, Dte, eRes1, eRes2).
CREATE OR REPLACE FUNCTION xopgetedocumento_01(p_serie text, p_numero integer)
RETURNS TABLE ("NombreComercial" text, "RazonSocial" text, "Direccion" text, "Nit" text, "Municipio" text,
               "Departamento" text, "IdSerieSat" text, "IdSat" text, "Cae" text, "FechaCert" timestamp, "Signo" text,
               "Fecha" timestamp, "Vence" date, "Total" numeric, "DMoneda" text, "Usuario" text, "Estado" text,
               "Cantidad" numeric, "IdArticulo" text, "Descripcion" text, "Precio" numeric, "TLinea" numeric,
               "Cobrado" numeric, "tNit" text, "tNombre" text, "tDireccion" text, "SERIE_PED" text, "NUMERO_PED" integer,
               "Referencia" text, "Tipo" text, "Empaque" text, "Medida" text,
               "SerieFace" text, "Dte" text, "eRes1" text, "eRes2" text)
LANGUAGE sql AS $$
    SELECT sesion_usuario();
    SELECT s.nombrecomercial, s.razonsocial, s.direccion, coalesce(nullif(s.nit, ''), y.nit, ''), s.municipio,
           s.departamento, coalesce(f.idseriesat, ''), coalesce(f.idsat, ''), coalesce(f.cae, ''), f.fechacertificacion,
           coalesce(nullif(m.simbolo, ''), f.idmoneda), f.fecha, coalesce(f.vence, f.fecha::date), f.total,
           coalesce(m.descripcion, ''), f.idusuario, f.estado::text,
           d.cantidad, d.idarticulo, d.descripcion,
           CASE WHEN d.descuento = 0 THEN d.precio ELSE round(d.total / d.cantidad, 6) END, d.total,
           k.cobrado, f.tnit, f.tnombre, f.tdireccion, coalesce(f.serie_p, ''), f.numero_p,
           f.serie || '-' || f.numero, coalesce(a.marca, ''), coalesce(d.presentacion, ''), coalesce(p.unidad, ''),
           coalesce(f.serieface, ''), coalesce(f.dte, ''), coalesce(f.eres1, ''), coalesce(f.eres2, '')
    FROM facturas_enc f
    JOIN series_facturas s ON s.serie = f.serie
    CROSS JOIN sysdata y
    CROSS JOIN LATERAL (
        SELECT coalesce(sum(c.total + c.cambio), 0)::numeric AS cobrado FROM cobros c
        WHERE (c.serie_f = f.serie AND c.numero_f = f.numero) OR (c.serie = f.serie_p AND c.numero = f.numero_p)
    ) k
    LEFT JOIN monedas m ON m.idmoneda = f.idmoneda
    LEFT JOIN facturas_det d ON d.serie = f.serie AND d.numero = f.numero
    LEFT JOIN articulos a ON a.idarticulo = d.idarticulo
    LEFT JOIN presentaciones p ON p.idpresentacion = d.idpresentacion
    WHERE f.serie = p_serie AND f.numero = p_numero
    ORDER BY d.linea
$$;
