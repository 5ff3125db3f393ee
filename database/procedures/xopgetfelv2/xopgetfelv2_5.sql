-- The FEL document header of a credit, debit or payment note by its id: the issuer is the series of
-- the invoice it adjusts, the receptor its customer, the origin that invoice's authorization.
CREATE OR REPLACE FUNCTION xopgetfelv2_5(p_serie text DEFAULT '', p_numero integer DEFAULT 0)
RETURNS TABLE ("Tipo" text, "Exportacion" text, "NitEspecial" text, "TipoPrecio" text, "Moneda" text, "Fecha" timestamp,
               "Establecimiento" text, "EMail" text, "Nit" text, "NombreComercial" text, "RazonSocial" text,
               "Direccion" text, "CodigoPostal" text, "Municipio" text, "Departamento" text, "FEIdTipoDocumento" text,
               "tNit" text, "tNombre" text, "tDireccion" text, "FechaFac" timestamp, "Cae" text, "FelNumero" text,
               "FelSerie" text, "CodigoCliente" text, "TelefonoCliente" text, "Referencia" text, "HechoPor" text)
LANGUAGE sql AS $$
    SELECT sesion_usuario();
    SELECT coalesce(n.tipodte, CASE n.tipo WHEN 'C' THEN 'NCRE' WHEN 'D' THEN 'NDEB' ELSE 'NABN' END),
           CASE WHEN s.exportacion = 'S' THEN 'SI' ELSE 'NO' END,
           'NO',
           coalesce(f.idtipoprecio::text, 'I'),
           coalesce(m.codigoiso, n.idmoneda),
           coalesce(n.fechaemision, n.fecha),
           s.establecimiento::text,
           coalesce(d.mail, ''),
           fel_nit(coalesce(nullif(s.nit, ''), d.nit)),
           s.nombrecomercial, s.razonsocial, s.direccion,
           coalesce(nullif(s.codigopostal, ''), '01001'),
           s.municipio, s.departamento,
           coalesce(c.feidtipodocumento, 'NIT'),
           CASE WHEN c.feidtipodocumento IN ('CUI', 'EXT') AND coalesce(c.fenumerodocumento, '') <> ''
                THEN fel_nit(c.fenumerodocumento) ELSE fel_nit(coalesce(f.tnit, c.nit)) END,
           coalesce(f.tnombre, c.nombre),
           coalesce(nullif(btrim(coalesce(f.tdireccion, c.direccion)), ''), 'CIUDAD'),
           f.fecha, f.cae, f.idsat, f.idseriesat,
           n.idcliente, coalesce(c.telefono, ''),
           coalesce(n.cxc_transaccion || '-' || n.numero, n.idncr::text),
           n.idusuario
    FROM ventasnotacredito n
    LEFT JOIN facturas_enc f ON f.serie = n.serie_f AND f.numero = n.numero_f
    LEFT JOIN series_facturas s ON s.serie = f.serie
    LEFT JOIN clientes c ON c.idcliente = coalesce(n.idcliente, f.idcliente)
    LEFT JOIN monedas m ON m.idmoneda = coalesce(n.idmoneda, f.idmoneda)
    CROSS JOIN sysdata d
    WHERE n.idncr = p_numero
$$;
