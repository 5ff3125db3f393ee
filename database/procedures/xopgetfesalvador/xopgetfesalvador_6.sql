-- The DTE header of an invoice, tax-credit invoice or export invoice: the issuer, the receptor as the
-- invoice names it, its credit days and its perception (the invoice's other charges). No withholding is
-- computed on a sale.
CREATE OR REPLACE FUNCTION xopgetfesalvador_6(p_serie text, p_numero integer, p_tipodte text)
RETURNS TABLE ("Dias" integer, "Percepcion" numeric, "ivaRete1" numeric, "FESVTipoDTE" text, "Control" text, "IdDocumento" text,
               "Fecha" timestamp, "nit" text, "nrc" text, "RazonSocial" text, "codActividad" text, "descActividad" text,
               "FESVTipoEstablecimiento" text, "Region1Code" text, "LocalityCode" text, "DireccionRS" text, "telefono" text,
               "correo" text, "reNombre" text, "reTelefono" text, "reMail" text, "FEIDTipoDocumento" text,
               "FENumeroDocumento" text, "reDepartamento" text, "reMunicipio" text, "reDireccion" text, "reNit" text,
               "reNrc" text, "reIdActividad" text, "reActividad" text, "expPais" text, "expPaisNombre" text, "expPersona" integer)
LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT f.dias, f.otros, 0::numeric, d.tipodte, d.control, d.iddocumento, d.fecha,
           e.nit, e.nrc, e.razonsocial, e.codactividad, e.descactividad, e.tipoestablecimiento, e.departamento, e.municipio,
           e.direccion, e.telefono, e.correo,
           f.tnombre, fesv_digitos(c.telefono), coalesce(c.mail, ''),
           coalesce(c.feidtipodocumento, CASE WHEN upper(c.nit) IN ('C/F', 'CF') THEN '' ELSE '36' END),
           coalesce(c.fenumerodocumento, CASE WHEN upper(c.nit) IN ('C/F', 'CF') THEN '' ELSE fesv_digitos(coalesce(nullif(c.nif, ''), c.nit)) END),
           left(coalesce(c.codigopostal, ''), 2), substr(coalesce(c.codigopostal, ''), 3, 2), f.tdireccion,
           fesv_digitos(coalesce(nullif(c.nif, ''), c.nit)), fesv_digitos(c.nit), coalesce(c.idactividad, ''),
           coalesce(nullif(c.giro, ''), a.actividad, ''),
           coalesce(c.fesvcodpais, ''), coalesce(p.pais, ''),
           coalesce(c.fesvtipopersona, CASE WHEN c.juridico = 'S' THEN 2 ELSE 1 END)::integer
    FROM facturas_enc f
    JOIN fesv_documentos d ON d.tipodte = p_tipodte AND d.serie = f.serie AND d.numero = f.numero
    JOIN clientes c ON c.idcliente = f.idcliente
    LEFT JOIN fesv_actividades a ON a.idactividad = c.idactividad
    LEFT JOIN fesv_paises p ON p.codpais = c.fesvcodpais
    CROSS JOIN LATERAL fesv_emisor(f.serie) e
    WHERE f.serie = p_serie AND f.numero = p_numero
$$;
