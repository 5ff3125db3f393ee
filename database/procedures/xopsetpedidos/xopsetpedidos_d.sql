-- Deletes a line of the counter's sale, under the lock code of the line's own order.
CREATE OR REPLACE FUNCTION xopsetpedidos_d(p_lockcode text, p_idtabla integer)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario();
    v_d pedidos_det;
    v_p pedidos_enc;
    v_motivo text;
BEGIN
    SELECT * INTO v_d FROM pedidos_det d WHERE d.idtabla = p_idtabla;
    IF NOT FOUND THEN RETURN QUERY SELECT * FROM rechazo('LA LINEA NO EXISTE'); RETURN; END IF;
    SELECT * INTO v_p FROM pedidos_enc p WHERE p.serie = v_d.serie AND p.numero = v_d.numero FOR UPDATE;
    v_motivo := pos_no_modificable(v_p, p_lockcode);
    IF v_motivo <> '' THEN RETURN QUERY SELECT * FROM rechazo(v_motivo); RETURN; END IF;
    DELETE FROM pedidos_det d WHERE d.idtabla = p_idtabla;
    -- One update of the order row: a second one in the same call would check every key of the row again.
    UPDATE pedidos_enc p SET subtotal = t.subtotal, iva = t.iva, total = t.total,
                             idusuariomodifica = v_usuario, fechamodifica = localtimestamp
      FROM totales_pedido(v_p.serie, v_p.numero) t
     WHERE p.serie = v_p.serie AND p.numero = v_p.numero;
    RETURN QUERY SELECT ''::text;
END $$;
