-- The DTE header of a purchase document (withholding receipt or excluded-subject invoice) by its id:
-- the supplier is the receptor, and the document's one item comes from this row.
CREATE OR REPLACE FUNCTION xopgetfesalvador_17(p_numero integer)
RETURNS TABLE ("Dias" integer, "Percepcion" numeric, "ivaRete1" numeric, "FESVTipoDTE" text, "Control" text, "IdDocumento" text,
               "Fecha" timestamp, "nit" text, "nrc" text, "RazonSocial" text, "codActividad" text, "descActividad" text,
               "FESVTipoEstablecimiento" text, "Region1Code" text, "LocalityCode" text, "DireccionRS" text, "telefono" text,
               "correo" text, "reNombre" text, "reTelefono" text, "reMail" text, "FEIDTipoDocumento" text,
               "FENumeroDocumento" text, "reNrc" text, "Actividad" text, "reDepartamento" text, "reMunicipio" text,
               "reDireccion" text, "TipoRE" text, "GeneracionRE" integer, "NumeroRE" text, "FechaRe" date, "Monto" numeric,
               "CodigoRetencion" text, "IvaRetenido" numeric, "Descripcion" text)
LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT 0, 0::numeric, 0::numeric, d.tipodte, d.control, d.iddocumento, d.fecha,
           e.nit, e.nrc, e.razonsocial, e.codactividad, e.descactividad, e.tipoestablecimiento, e.departamento, e.municipio,
           e.direccion, e.telefono, e.correo,
           coalesce(nullif(p.razonsocial, ''), p.nombre), fesv_digitos(p.telefono), coalesce(p.mail, ''),
           coalesce(p.feidtipodocumento, '36'), coalesce(p.fenumerodocumento, fesv_digitos(p.nit)), fesv_digitos(p.nrc),
           coalesce(a.actividad, ''), left(coalesce(p.codigopostal, ''), 2), substr(coalesce(p.codigopostal, ''), 3, 2),
           coalesce(p.direccion, ''),
           coalesce(x.tipore, ''), coalesce(x.generacionre, 0)::integer, coalesce(x.numerore, ''), coalesce(x.fechare, x.fecha),
           x.monto, coalesce(x.codigoretencion, ''), coalesce(x.ivaretenido, 0), x.descripcion
    FROM fesv_compras x
    JOIN fesv_documentos d ON d.tipodte = x.tipodte AND d.serie = '' AND d.numero = x.iddocumento
    JOIN proveedores p ON p.idproveedor = x.idproveedor
    LEFT JOIN fesv_actividades a ON a.idactividad = p.idactividad
    CROSS JOIN LATERAL fesv_emisor(NULL) e
    WHERE x.iddocumento = p_numero
$$;
