-- One invoice series with the names of its choices, as the series window shows it and as invoicing,
-- printing and reprint read it (FORMATO, LARGO, CHECKLIST). Modifica1 is 'N' once the series has
-- invoices (or the record says so): its type, currency, receivables transaction and electronic flag
-- no longer change.
CREATE OR REPLACE FUNCTION xopgetseriesfacturas_07(p_serie text)
RETURNS TABLE (
    "Serie" text, "Correlativo" integer, "Cxc_Transaccion" text, "DCCTran" text, "Moneda" text, "DMoneda" text,
    "Serie_Pedido" text, "DSerie_Pedido" text, "Formato" integer, "DFormato" text, "Largo" numeric,
    "Descripcion" text, "TipoR" text, "DTipoR" text, "Anula" text, "DAnula" text,
    "IdCuentaCaja" text, "IdCuentaClientes" text, "IdCuentaIva" text, "IdCuentaVentas" text,
    "Checklist" text, "Tipo" text, "DTipo" text,
    "IdSucursal" text, "Sucursal" text, "IdCentroCosto" text, "CentroCosto" text, "IdSeccion" text, "Seccion" text,
    "RazonSocial" text, "NombreComercial" text, "Direccion" text, "DireccionRS" text, "Municipio" text,
    "Departamento" text, "Nit" text, "FACE" text, "IdAgencia" integer, "Agencia" text, "Establecimiento" integer,
    "Exportacion" text, "CodigoPostal" text, "CAI" text,
    "hnEstablecimiento" text, "hnPEmision" text, "hnCodigoDoc" text, "hnCorrelativoInicial" integer,
    "hnCorrelativoFinal" integer, "hnFechaInicial" date, "hnFechaFinal" date,
    "IdTipoE" text, "TipoEstablecimiento" text, "FESVCodigoEstablecimiento" text, "FESVCodigoPOS" text,
    "FESVZip" text, "FESVTipoDTE" text, "TipoDTE" text,
    "sapCuentaEfectivo" text, "sapCuentaTarjeta" text, "sapcc1" text, "sapcc2" text, "sapcc3" text, "sapcc4" text,
    "ccNC" text, "trNC" text, "ccNA" text, "trNA" text, "Estado" text, "Modifica1" text,
    "IdUsuarioCrea" text, "FechaCrea" timestamp, "IdUsuarioModifica" text, "FechaModifica" timestamp)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT s.serie, s.correlativo, s.cxc_transaccion, t.descripcion, s.idmoneda, m.descripcion,
           s.serie_pedido, p.descripcion, s.formato, f.descripcion, s.largo,
           s.descripcion, s.tipor,
           CASE s.tipor WHEN 'SVTA' THEN 'Venta Local' WHEN 'SEXP' THEN 'Exportacion' END,
           s.anula::text,
           CASE s.anula WHEN 'D' THEN 'Anulacion Directa' WHEN 'A' THEN 'Anulacion Por Solicitud'
                        WHEN 'O' THEN 'Anulacion Solo con NC' END,
           s.idcuentacaja, s.idcuentaclientes, s.idcuentaiva, s.idcuentaventas,
           s.checklist::text, s.tipo::text,
           CASE s.tipo WHEN 'M' THEN 'Facturas de POS' WHEN 'T' THEN 'Facturas de Con Pedido' END,
           s.idsucursal, su.sucursal, s.idcentrocosto, cc.centrocosto, s.idseccion, se.seccion,
           s.razonsocial, s.nombrecomercial, s.direccion, s.direccionrs, s.municipio,
           s.departamento, s.nit, s.face::text, s.idagencia, a.nombre, s.establecimiento,
           s.exportacion::text, s.codigopostal, s.cai,
           s.hnestablecimiento, s.hnpemision, s.hncodigodoc, s.hncorrelativoinicial,
           s.hncorrelativofinal, s.hnfechainicial, s.hnfechafinal,
           s.fesvtipoestablecimiento, te.tipoestablecimiento, s.fesvcodigoestablecimiento, s.fesvcodigopos,
           s.fesvzip, s.fesvtipodte, td.tipo,
           s.sapcuentaefectivo, s.sapcuentatarjeta, s.sapcc1, s.sapcc2, s.sapcc3, s.sapcc4,
           s.ccnc, nc.descripcion, s.ccna, na.descripcion, s.estado::text,
           CASE WHEN s.modifica1 = 'N' OR EXISTS (SELECT 1 FROM facturas_enc x WHERE x.serie = s.serie)
                THEN 'N' ELSE 'S' END,
           s.idusuariocrea, s.fechacrea, s.idusuariomodifica, s.fechamodifica
    FROM series_facturas s
    LEFT JOIN sistema_xop.cxc_transacciones t ON t.codigo = s.cxc_transaccion
    LEFT JOIN monedas m ON m.idmoneda = s.idmoneda
    LEFT JOIN series_pedidos p ON p.serie = s.serie_pedido
    LEFT JOIN formatosfacturas f ON f.idformato = s.formato AND f.idcliente = (SELECT d.idcliente FROM sysdata d LIMIT 1)
    LEFT JOIN conta_sucursales su ON su.idsucursal = s.idsucursal
    LEFT JOIN conta_centroscosto cc ON cc.idsucursal = s.idsucursal AND cc.idcentrocosto = s.idcentrocosto
    LEFT JOIN conta_secciones se ON se.idsucursal = s.idsucursal AND se.idcentrocosto = s.idcentrocosto
                                AND se.idseccion = s.idseccion
    LEFT JOIN ventasagencias a ON a.idagencia = s.idagencia
    LEFT JOIN fesv_tipos_establecimiento te ON te.idtipoe = s.fesvtipoestablecimiento
    LEFT JOIN fesv_tipos_dte td ON td.tipodte = s.fesvtipodte
    LEFT JOIN sistema_xop.cxc_transacciones nc ON nc.codigo = s.ccnc
    LEFT JOIN sistema_xop.cxc_transacciones na ON na.codigo = s.ccna
    WHERE s.serie = p_serie;
END $$;
