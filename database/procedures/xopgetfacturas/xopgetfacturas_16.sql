-- The credit note of a re-invoicing as the GFACE certifier is sent it: the note by its transaction
-- (@Serie) and number, one row per note line with the header on each; the certifier's codes are its
-- transaction's, the amounts and the customer the cancelled invoice's (SerieF, NumeroF, FechaF). The
-- note takes back the whole invoice in one line, so Total is also that line's value. No row for a note
-- that is not of a re-invoicing.
CREATE OR REPLACE FUNCTION xopgetfacturas_16(p_serie text, p_numero integer)
RETURNS TABLE ("eResolucion" text, "eSerie" text, "Numero" integer, "eMoneda" text, "tNombre" text, "tDireccion" text,
               "Fecha" timestamp, "IVA" numeric, "VALOR" numeric, "Total" numeric, "tNit" text, "eEmpresa" text,
               "eSucursal" text, "SerieF" text, "NumeroF" integer, "FechaF" timestamp, "eOperacion" text, "eGeneracion" text,
               "DETALLE" text)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT coalesce(t.eresolucion, ''), coalesce(t.eserie, ''), n.numero, coalesce(m.codigoiso, f.idmoneda), f.tnombre, f.tdireccion,
           coalesce(n.fechaemision, n.fecha), f.iva, f.subtotal, n.total, f.tnit, coalesce(t.eempresa, ''),
           coalesce(t.esucursal, ''), f.serie, f.numero, f.fecha, coalesce(t.eoperacion, ''), coalesce(t.egeneracion, ''),
           d.descripcion
      FROM ventasnotacredito n
      JOIN refacturaciones r ON r.idncr = n.idncr
      JOIN facturas_enc f ON f.serie = n.serie_f AND f.numero = n.numero_f
      JOIN sistema_xop.cxc_transacciones t ON t.codigo = n.cxc_transaccion
      JOIN ventasnotacreditodet1 d ON d.idncr = n.idncr
      LEFT JOIN monedas m ON m.idmoneda = f.idmoneda
     WHERE n.cxc_transaccion = btrim(coalesce(p_serie, '')) AND n.numero = p_numero AND n.estado <> 'B'
     ORDER BY d.idtabla;
END $$;
