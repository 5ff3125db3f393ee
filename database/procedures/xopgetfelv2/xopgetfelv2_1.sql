-- The FEL document header of an invoice: type, issuer (the series' legal data), receptor and the adenda's
-- values, as the document writes them (ISO currency, tax ids in capitals and digits only).
CREATE OR REPLACE FUNCTION xopgetfelv2_1(p_serie text, p_numero integer)
RETURNS TABLE ("Tipo" text, "Exportacion" text, "NitEspecial" text, "TipoPrecio" text, "FelE" text, "Vence" date,
               "Moneda" text, "Fecha" timestamp, "Establecimiento" text, "EMail" text, "Nit" text, "NombreComercial" text,
               "RazonSocial" text, "Direccion" text, "CodigoPostal" text, "Municipio" text, "Departamento" text,
               "FEIdTipoDocumento" text, "tNit" text, "tNombre" text, "tDireccion" text, "Nif" text, "Intcoterm" text,
               "CodigoE" text, "Referencia" text, "NumeroPedido" text, "tTipoPago" text, "tVendedor" text,
               "CodigoCliente" text, "TelefonoCliente" text, "Instrucciones" text, "Usuario" text, "OCCliente" text)
LANGUAGE sql AS $$
    SELECT sesion_usuario();
    SELECT coalesce(f.tipodte, s.tipodte, 'FACT'),
           CASE WHEN s.exportacion = 'S' THEN 'SI' ELSE 'NO' END,
           'NO',
           f.idtipoprecio::text,
           c.fel::text,
           f.vence,
           coalesce(m.codigoiso, f.idmoneda),
           f.fecha,
           s.establecimiento::text,
           coalesce(nullif(d.mail, ''), ''),
           fel_nit(coalesce(nullif(s.nit, ''), d.nit)),
           s.nombrecomercial,
           s.razonsocial,
           s.direccion,
           coalesce(nullif(s.codigopostal, ''), '01001'),
           s.municipio,
           s.departamento,
           coalesce(c.feidtipodocumento, 'NIT'),
           CASE WHEN c.feidtipodocumento IN ('CUI', 'EXT') AND coalesce(c.fenumerodocumento, '') <> ''
                THEN fel_nit(c.fenumerodocumento) ELSE fel_nit(f.tnit) END,
           f.tnombre,
           coalesce(nullif(btrim(f.tdireccion), ''), 'CIUDAD'),
           coalesce(nullif(c.nif, ''), c.idcliente),
           coalesce(tc.iniciales, 'FOB'),
           coalesce((SELECT valor FROM parametros WHERE parametro = 'FelCodigoExportador'), ''),
           coalesce(f.serie_p || '-' || f.numero_p, f.serie || '-' || f.numero),
           coalesce(f.numero_p::text, ''),
           coalesce(tp.descripcion, ''),
           coalesce(v.nombre, ''),
           f.idcliente,
           c.telefono,
           coalesce(p.instrucciones, ''),
           f.idusuario,
           coalesce(p.occliente, '')
    FROM facturas_enc f
    JOIN series_facturas s ON s.serie = f.serie
    JOIN clientes c ON c.idcliente = f.idcliente
    CROSS JOIN sysdata d
    LEFT JOIN monedas m ON m.idmoneda = f.idmoneda
    LEFT JOIN pedidos_enc p ON p.serie = f.serie_p AND p.numero = f.numero_p
    LEFT JOIN tc_compra tc ON tc.idtc = p.idtc
    LEFT JOIN tipo_pago tp ON tp.idtipopago = f.idtipopago
    LEFT JOIN vendedores v ON v.idvendedor = f.idvendedor
    WHERE f.serie = p_serie AND f.numero = p_numero
$$;
