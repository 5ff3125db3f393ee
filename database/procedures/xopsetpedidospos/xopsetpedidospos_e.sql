-- A new quantity for a line of the counter's sale, under the lock code of the line's own order: a
-- line of an order held by another counter, or a stale code, is refused. The batch must still cover
-- what the order holds of it.
CREATE OR REPLACE FUNCTION xopsetpedidospos_e(p_idtabla integer, p_ncantidad numeric, p_lockcode text)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario();
    v_d pedidos_det;
    v_p pedidos_enc;
    v_e existencias;
    v_otras numeric;
    v_motivo text;
BEGIN
    SELECT * INTO v_d FROM pedidos_det d WHERE d.idtabla = p_idtabla;
    IF NOT FOUND THEN RETURN QUERY SELECT * FROM rechazo('LA LINEA NO EXISTE'); RETURN; END IF;
    SELECT * INTO v_p FROM pedidos_enc p WHERE p.serie = v_d.serie AND p.numero = v_d.numero FOR UPDATE;
    v_motivo := pos_no_modificable(v_p, p_lockcode);
    IF v_motivo <> '' THEN RETURN QUERY SELECT * FROM rechazo(v_motivo); RETURN; END IF;
    -- Read again under the order's lock: another call may have changed or removed it meanwhile.
    SELECT * INTO v_d FROM pedidos_det d WHERE d.idtabla = p_idtabla;
    IF NOT FOUND THEN RETURN QUERY SELECT * FROM rechazo('LA LINEA NO EXISTE'); RETURN; END IF;
    IF coalesce(p_ncantidad, 0) <= 0 THEN
        RETURN QUERY SELECT * FROM rechazo('LA CANTIDAD DEBE SER MAYOR QUE CERO'); RETURN;
    END IF;
    IF v_d.idlote IS NOT NULL THEN
        SELECT * INTO v_e FROM existencias e
         WHERE e.idbodega = v_d.idbodega AND e.idpresentacion = v_d.idpresentacion AND e.idlote = v_d.idlote FOR UPDATE;
        SELECT coalesce(sum(d.cantidad), 0) INTO v_otras FROM pedidos_det d
         WHERE d.serie = v_d.serie AND d.numero = v_d.numero AND d.idtabla <> v_d.idtabla
           AND d.idpresentacion = v_d.idpresentacion AND d.idbodega = v_d.idbodega AND d.idlote = v_d.idlote;
        IF v_e.idlote IS NULL OR p_ncantidad + v_otras > v_e.existencia - v_e.reserva THEN
            RETURN QUERY SELECT * FROM rechazo('LA CANTIDAD SOLICITADA EXCEDE LA EXISTENCIA DISPONIBLE DEL LOTE ('
                                 || to_char(greatest(coalesce(v_e.existencia - v_e.reserva, 0) - v_otras, 0), 'FM999,999,990.00')
                                 || ')');
            RETURN;
        END IF;
    END IF;
    UPDATE pedidos_det d SET cantidad = p_ncantidad, total = redondear_par(p_ncantidad * d.precio_final, 2)
     WHERE d.idtabla = p_idtabla;
    -- One update of the order row: a second one in the same call would check every key of the row again.
    UPDATE pedidos_enc p SET subtotal = t.subtotal, iva = t.iva, total = t.total,
                             idusuariomodifica = v_usuario, fechamodifica = localtimestamp
      FROM totales_pedido(v_d.serie, v_d.numero) t
     WHERE p.serie = v_d.serie AND p.numero = v_d.numero;
    RETURN QUERY SELECT ''::text;
END $$;
