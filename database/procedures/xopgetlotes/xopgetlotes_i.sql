-- Batches with stock. @DETRES 'D': those of a presentation (@IDPRESENTACION). @DETRES 'F': those an
-- order line (@IDTABLA) may be delivered from instead, the same presentation in the warehouses its
-- order series sells from, the line's own warehouse and batch left out.
CREATE OR REPLACE FUNCTION xopgetlotes_i(p_detres text, p_idtabla integer DEFAULT NULL, p_idusuario text DEFAULT '',
                                         p_idarticulo text DEFAULT NULL, p_idpresentacion integer DEFAULT NULL)
RETURNS TABLE ("IDBODEGA" text, "NOMBRE" text, "IDLOTE" integer, "NUMERO_LOTE" text, "FECHA_PRODUCCION" date,
               "FECHA_VENCIMIENTO" date, "RESERVADO" numeric, "DISPONIBLE" numeric)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_d pedidos_det;
BEGIN
    PERFORM sesion_usuario(p_idusuario);
    IF upper(coalesce(p_detres, '')) = 'F' THEN
        SELECT * INTO v_d FROM pedidos_det d WHERE d.idtabla = p_idtabla;
        RETURN QUERY
        SELECT e.idbodega, b.nombre, e.idlote, l.numero_lote, l.fecha_produccion, l.fecha_vencimiento, e.reserva,
               e.existencia - e.reserva
          FROM existencias e
          JOIN bodegas b ON b.idbodega = e.idbodega
          JOIN lotes l ON l.idlote = e.idlote
          JOIN series_pedidos_bodegas sb ON sb.serie = v_d.serie AND sb.idbodega = e.idbodega
         WHERE e.idpresentacion = v_d.idpresentacion AND e.existencia - e.reserva > 0 AND b.estado = 'A'
           AND NOT (e.idbodega = v_d.idbodega AND e.idlote IS NOT DISTINCT FROM v_d.idlote)
         ORDER BY e.idbodega, l.fecha_vencimiento NULLS LAST, e.idlote;
    ELSE
        RETURN QUERY
        SELECT e.idbodega, b.nombre, e.idlote, l.numero_lote, l.fecha_produccion, l.fecha_vencimiento, e.reserva,
               e.existencia - e.reserva
          FROM existencias e
          JOIN bodegas b ON b.idbodega = e.idbodega
          JOIN lotes l ON l.idlote = e.idlote
         WHERE e.idpresentacion = p_idpresentacion AND e.existencia - e.reserva > 0 AND b.estado = 'A'
         ORDER BY e.idbodega, l.fecha_vencimiento NULLS LAST, e.idlote;
    END IF;
END $$;
