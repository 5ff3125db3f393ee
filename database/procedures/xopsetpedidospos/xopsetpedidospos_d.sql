-- The payment type of the counter's sale, under its lock code.
CREATE OR REPLACE FUNCTION xopsetpedidospos_d(p_lockcode text, p_idtipopago integer, p_serie text, p_numero integer)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario();
    v_p pedidos_enc;
    v_motivo text;
BEGIN
    SELECT * INTO v_p FROM pedidos_enc p WHERE p.serie = btrim(coalesce(p_serie, '')) AND p.numero = p_numero FOR UPDATE;
    v_motivo := pos_no_modificable(v_p, p_lockcode);
    IF v_motivo <> '' THEN RETURN QUERY SELECT * FROM rechazo(v_motivo); RETURN; END IF;
    IF NOT EXISTS (SELECT 1 FROM tipo_pago t WHERE t.idtipopago = p_idtipopago) THEN
        RETURN QUERY SELECT * FROM rechazo('LA FORMA DE PAGO NO EXISTE'); RETURN;
    END IF;
    UPDATE pedidos_enc p SET idtipopago = p_idtipopago, idusuariomodifica = v_usuario, fechamodifica = localtimestamp
     WHERE p.serie = v_p.serie AND p.numero = v_p.numero;
    RETURN QUERY SELECT ''::text;
END $$;
