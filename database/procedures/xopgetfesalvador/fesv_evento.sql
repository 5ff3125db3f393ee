-- The invalidation event's data of a document: its own event code (made once and kept), the moment of
-- the attempt (stamped unless a request of an earlier attempt is still unanswered), the issuer, the
-- document and its receptor, and the user who invalidates, with the identity document they sign with.
CREATE OR REPLACE FUNCTION fesv_evento(p_tipodte text, p_serie text, p_numero integer, p_idusuario text)
RETURNS TABLE ("IdAnulacion" text, "FechaAnulacion" timestamp, "emNit" text, "emNombre" text, "FESVTipoEstablecimiento" text,
               "emNombreEstablecimiento" text, "emTelefono" text, "emCorreo" text, "FESVTipoDTE" text, "IdDocumento" text,
               "Recibido" text, "Control" text, "Fecha" timestamp, "IVA" numeric, "reTipoDocumento" text,
               "reNumeroDocumento" text, "reNombre" text, "reTelefono" text, "reCorreo" text, "usNombre" text, "usTipo" text,
               "usNumero" text)
LANGUAGE plpgsql AS $$
DECLARE
    v_serie text := coalesce(p_serie, '');
BEGIN
    UPDATE fesv_documentos SET idanulacion = coalesce(idanulacion, upper(gen_random_uuid()::text)),
                               fechaanulacion = CASE WHEN anulapendiente THEN fechaanulacion ELSE date_trunc('second', localtimestamp) END
     WHERE tipodte = p_tipodte AND serie = v_serie AND numero = p_numero;
    RETURN QUERY
    SELECT d.idanulacion, d.fechaanulacion, e.nit, e.razonsocial, e.tipoestablecimiento, e.nombreestablecimiento, e.telefono,
           e.correo, d.tipodte, d.iddocumento, coalesce(d.sellorecibido, ''), d.control, d.fecha, r.iva,
           r.tipodocumento, r.numdocumento, r.nombre, r.telefono, r.correo,
           coalesce(u.nombre, ''), coalesce(u.feidtipodocumento, ''), coalesce(u.fenumerodocumento, '')
    FROM fesv_documentos d
    CROSS JOIN LATERAL (
        SELECT f.iva, coalesce(c.feidtipodocumento, CASE WHEN upper(c.nit) IN ('C/F', 'CF') THEN '' ELSE '36' END) AS tipodocumento,
               coalesce(c.fenumerodocumento, CASE WHEN upper(c.nit) IN ('C/F', 'CF') THEN '' ELSE fesv_digitos(coalesce(nullif(c.nif, ''), c.nit)) END) AS numdocumento,
               f.tnombre AS nombre, fesv_digitos(c.telefono) AS telefono, coalesce(c.mail, '') AS correo, f.serie AS serie
          FROM facturas_enc f JOIN clientes c ON c.idcliente = f.idcliente
         WHERE d.tipodte IN ('01', '03', '04', '11') AND f.serie = d.serie AND f.numero = d.numero
        UNION ALL
        SELECT round(n.total - n.total / (1 + y.iva / 100), 2), '36', fesv_digitos(coalesce(nullif(c.nif, ''), c.nit)), c.nombre,
               fesv_digitos(c.telefono), coalesce(c.mail, ''), n.serie_f
          FROM ventasnotacredito n JOIN clientes c ON c.idcliente = n.idcliente CROSS JOIN sysdata y
         WHERE d.tipodte = '05' AND n.idncr = d.numero
        UNION ALL
        SELECT coalesce(x.ivaretenido, 0), coalesce(p.feidtipodocumento, '36'), coalesce(p.fenumerodocumento, fesv_digitos(p.nit)),
               coalesce(nullif(p.razonsocial, ''), p.nombre), fesv_digitos(p.telefono), coalesce(p.mail, ''), NULL
          FROM fesv_compras x JOIN proveedores p ON p.idproveedor = x.idproveedor
         WHERE d.tipodte IN ('07', '14') AND x.iddocumento = d.numero) r
    CROSS JOIN LATERAL fesv_emisor(r.serie) e
    LEFT JOIN usuarios u ON u.idusuario = lower(p_idusuario)
    WHERE d.tipodte = p_tipodte AND d.serie = v_serie AND d.numero = p_numero;
END $$;
