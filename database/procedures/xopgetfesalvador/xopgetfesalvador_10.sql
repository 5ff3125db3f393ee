-- The DTE header of a credit note (by its id): the tax-credit invoice it credits is named by the
-- generation code the authority accepted it under.
CREATE OR REPLACE FUNCTION xopgetfesalvador_10(p_serie text, p_numero integer, p_tipodte text)
RETURNS TABLE ("Dias" integer, "Percepcion" numeric, "ivaRete1" numeric, "FESVTipoDTE" text, "Control" text, "IdDocumento" text,
               "Fecha" timestamp, "nit" text, "nrc" text, "RazonSocial" text, "codActividad" text, "descActividad" text,
               "FESVTipoEstablecimiento" text, "Region1Code" text, "LocalityCode" text, "DireccionRS" text, "telefono" text,
               "correo" text, "reNombre" text, "reTelefono" text, "reMail" text, "reNit" text, "reNrc" text,
               "reIdActividad" text, "reActividad" text, "reDepartamento" text, "reMunicipio" text, "reDireccion" text,
               "TipoCCF" text, "NumCCF" text, "FechaCCF" timestamp)
LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT 0, 0::numeric, 0::numeric, d.tipodte, d.control, d.iddocumento, d.fecha,
           e.nit, e.nrc, e.razonsocial, e.codactividad, e.descactividad, e.tipoestablecimiento, e.departamento, e.municipio,
           e.direccion, e.telefono, e.correo,
           coalesce(f.tnombre, c.nombre), fesv_digitos(c.telefono), coalesce(c.mail, ''),
           fesv_digitos(coalesce(nullif(c.nif, ''), c.nit)), fesv_digitos(c.nit), coalesce(c.idactividad, ''),
           coalesce(nullif(c.giro, ''), a.actividad, ''),
           left(coalesce(c.codigopostal, ''), 2), substr(coalesce(c.codigopostal, ''), 3, 2), coalesce(f.tdireccion, c.direccion),
           '03'::text, r.iddocumento, r.fecha
    FROM ventasnotacredito n
    JOIN fesv_documentos d ON d.tipodte = p_tipodte AND d.serie = coalesce(p_serie, '') AND d.numero = n.idncr
    JOIN clientes c ON c.idcliente = n.idcliente
    LEFT JOIN facturas_enc f ON f.serie = n.serie_f AND f.numero = n.numero_f
    LEFT JOIN fesv_documentos r ON r.tipodte = '03' AND r.serie = n.serie_f AND r.numero = n.numero_f AND r.ferror = 4
    LEFT JOIN fesv_actividades a ON a.idactividad = c.idactividad
    CROSS JOIN LATERAL fesv_emisor(n.serie_f) e
    WHERE n.idncr = p_numero
$$;
