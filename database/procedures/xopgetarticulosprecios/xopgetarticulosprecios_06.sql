-- Stock of a presentation per active warehouse and batch, what is held for orders and what is free.
CREATE OR REPLACE FUNCTION xopgetarticulosprecios_06(p_idpresentacion integer)
RETURNS TABLE ("IdBodega" text, "Nombre" text, "IdLote" integer, "Numero_Lote" text, "FECHA_PRODUCCION" date,
               "FECHA_VENCIMIENTO" date, "Reserva" numeric, "Disponible" numeric, "DUA" text)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT e.idbodega, b.nombre, l.idlote, l.numero_lote, l.fecha_produccion, l.fecha_vencimiento,
           e.reserva, e.existencia - e.reserva, l.dua
      FROM existencias e
      JOIN bodegas b ON b.idbodega = e.idbodega
      JOIN lotes l ON l.idlote = e.idlote
     WHERE e.idpresentacion = p_idpresentacion AND e.existencia > 0 AND b.estado = 'A'
     ORDER BY e.idbodega, l.numero_lote, l.idlote;
END $$;
