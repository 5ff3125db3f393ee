-- The credit note of a re-invoicing as its printed layout reads it: the note by its transaction (@Serie)
-- and number, one row per note line with the header on each (its printed series and number, date, total
-- and currency, who issued it, the customer and the cancelled invoice). No row for a note that is not
-- of a re-invoicing.
CREATE OR REPLACE FUNCTION xopgetfacturas_17(p_serie text, p_numero integer)
RETURNS TABLE ("Serie" text, "Numero" integer, "Fecha" timestamp, "Total" numeric, "Signo" text, "Descripcion" text,
               "Usuario" text, "IdCliente" text, "tNombre" text, "tNit" text, "tDireccion" text, "SerieF" text, "NumeroF" integer,
               "FechaF" timestamp, "Cantidad" numeric, "Detalle" text, "Valor" numeric)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT coalesce(n.serie, ''), n.numero, coalesce(n.fechaemision, n.fecha), n.total, coalesce(nullif(m.simbolo, ''), n.idmoneda),
           coalesce(m.descripcion, ''), n.idusuario, n.idcliente, f.tnombre, f.tnit, f.tdireccion, f.serie, f.numero, f.fecha,
           d.cantidad, d.descripcion, d.valor
      FROM ventasnotacredito n
      JOIN refacturaciones r ON r.idncr = n.idncr
      JOIN facturas_enc f ON f.serie = n.serie_f AND f.numero = n.numero_f
      JOIN ventasnotacreditodet1 d ON d.idncr = n.idncr
      LEFT JOIN monedas m ON m.idmoneda = n.idmoneda
     WHERE n.cxc_transaccion = btrim(coalesce(p_serie, '')) AND n.numero = p_numero AND n.estado <> 'B'
     ORDER BY d.idtabla;
END $$;
