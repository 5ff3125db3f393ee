-- The stock of one presentation in the series' warehouses, per warehouse and batch, for the line
-- to be taken from: what is reserved and what is still available. Batches with nothing left to sell
-- are not listed. No customs document is kept per batch line here: IdDua and LineaDua are 0.
CREATE OR REPLACE FUNCTION xopgetarticulosprecios_16(p_idpresentacion integer, p_serie text DEFAULT '')
RETURNS TABLE ("IdBodega" text, "Nombre" text, "IdLote" integer, "Numero_Lote" text, "FECHA_PRODUCCION" date,
               "FECHA_VENCIMIENTO" date, "Reserva" numeric, "Disponible" numeric, "DUA" text, "IdDua" integer,
               "LineaDua" integer) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT e.idbodega, b.nombre, e.idlote, l.numero_lote, l.fecha_produccion, l.fecha_vencimiento, e.reserva,
           e.existencia - e.reserva, l.dua, 0, 0
      FROM existencias e
      JOIN bodegas b ON b.idbodega = e.idbodega
      JOIN lotes l ON l.idlote = e.idlote
     WHERE e.idpresentacion = p_idpresentacion AND e.existencia > e.reserva
       AND e.idbodega IN (SELECT w.idbodega FROM bodegas_serie_pedido(p_serie) w)
     ORDER BY l.fecha_vencimiento NULLS LAST, e.idbodega, e.idlote;
END $$;
