-- The stored electronic document of an invoice as its printed layouts read it: one row per line, the
-- document's columns repeated on each (a row even without lines). The issuer is the series' legal data,
-- so one layout serves every branch; the authorization is the one the certification stored, blank
-- while the invoice is not certified.
CREATE OR REPLACE FUNCTION xopgetedocumento_01(p_serie text, p_numero integer)
RETURNS TABLE ("NombreComercial" text, "RazonSocial" text, "Direccion" text, "Nit" text, "Municipio" text,
               "Departamento" text, "IdSerieSat" text, "IdSat" text, "Cae" text, "FechaCert" timestamp, "Signo" text,
               "Fecha" timestamp, "Vence" date, "Total" numeric, "DMoneda" text, "Usuario" text, "Estado" text,
               "Cantidad" numeric, "IdArticulo" text, "Descripcion" text, "Precio" numeric, "TLinea" numeric)
LANGUAGE sql AS $$
    SELECT sesion_usuario();
    SELECT s.nombrecomercial, s.razonsocial, s.direccion, coalesce(nullif(s.nit, ''), y.nit, ''), s.municipio,
           s.departamento, coalesce(f.idseriesat, ''), coalesce(f.idsat, ''), coalesce(f.cae, ''), f.fechacertificacion,
           coalesce(nullif(m.simbolo, ''), f.idmoneda), f.fecha, coalesce(f.vence, f.fecha::date), f.total,
           coalesce(m.descripcion, ''), f.idusuario, f.estado::text,
           d.cantidad, d.idarticulo, d.descripcion,
           CASE WHEN d.descuento = 0 THEN d.precio ELSE round(d.total / d.cantidad, 6) END, d.total
    FROM facturas_enc f
    JOIN series_facturas s ON s.serie = f.serie
    CROSS JOIN sysdata y
    LEFT JOIN monedas m ON m.idmoneda = f.idmoneda
    LEFT JOIN facturas_det d ON d.serie = f.serie AND d.numero = f.numero
    WHERE f.serie = p_serie AND f.numero = p_numero
    ORDER BY d.linea
$$;
