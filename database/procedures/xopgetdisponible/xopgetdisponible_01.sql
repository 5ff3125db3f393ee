-- The stock of one presentation in the warehouses of a counter's order series, per warehouse and
-- batch: what is reserved and what is still available. Batches with nothing left to sell are not listed.
CREATE OR REPLACE FUNCTION xopgetdisponible_01(p_idpresentacion integer, p_seriepedido text DEFAULT '')
RETURNS TABLE ("IdBodega" text, "Nombre" text, "IdLote" integer, "Numero_Lote" text, "FECHA_PRODUCCION" date,
               "FECHA_VENCIMIENTO" date, "Reservado" numeric, "Disponible" numeric) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT e.idbodega, b.nombre, e.idlote, l.numero_lote, l.fecha_produccion, l.fecha_vencimiento, e.reserva,
           e.existencia - e.reserva
      FROM existencias e
      JOIN bodegas b ON b.idbodega = e.idbodega
      JOIN lotes l ON l.idlote = e.idlote
     WHERE e.idpresentacion = p_idpresentacion AND e.existencia > e.reserva
       AND e.idbodega IN (SELECT w.idbodega FROM bodegas_serie_pedido(btrim(coalesce(p_seriepedido, ''))) w)
     ORDER BY l.fecha_vencimiento NULLS LAST, e.idbodega, e.idlote;
END $$;
