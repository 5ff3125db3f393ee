-- Who holds stock of one presentation: the lines of orders not yet invoiced nor cancelled, in the
-- series that reserve stock, with the warehouse and batch they were taken from. The window sends its
-- Tag as it is: what is not a presentation id has no reservations.
CREATE OR REPLACE FUNCTION xopgetreservas(p_idpresentacion text)
RETURNS TABLE ("TIPO" text, "SERIE" text, "NUMERO" integer, "FECHA" timestamp, "IDUSUARIO" text, "BODEGA" text,
               "LOTE" text, "CANTIDAD" numeric, "PRESENTACION" text, "CLIENTE" text) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_id integer := CASE WHEN btrim(coalesce(p_idpresentacion, '')) ~ '^[0-9]{1,9}$' THEN btrim(p_idpresentacion)::integer END;
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT 'PEDIDO'::text, e.serie, e.numero, e.fecha, e.idusuario, b.nombre, l.numero_lote, d.cantidad, p.presentacion,
           coalesce(c.nombre, e.tnombre)
      FROM pedidos_det d
      JOIN pedidos_enc e ON e.serie = d.serie AND e.numero = d.numero
      JOIN series_pedidos s ON s.serie = e.serie
      JOIN presentaciones p ON p.idpresentacion = d.idpresentacion
      JOIN bodegas b ON b.idbodega = d.idbodega
      LEFT JOIN lotes l ON l.idlote = d.idlote
      LEFT JOIN clientes c ON c.idcliente = e.idcliente
     WHERE d.idpresentacion = v_id AND e.estado IN ('P', 'E', 'R', 'A') AND s.reservas = 'S'
     ORDER BY e.fecha, e.serie, e.numero, d.idtabla;
END $$;
