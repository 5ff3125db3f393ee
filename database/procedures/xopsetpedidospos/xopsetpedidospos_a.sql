-- Registers the counter's sale under its lock code, or refreshes it: the counter sends this at every
-- activation, so a repetition for the same order and lock code changes only the seller and the
-- payment type and never touches the lines. The first call creates the header with the number the
-- terminal read gave this user under this lock code; an order held under another code is refused.
CREATE OR REPLACE FUNCTION xopsetpedidospos_a(p_serie text, p_numero integer, p_lockcode text,
                                              p_usuario text DEFAULT NULL, p_idvendedor text DEFAULT NULL,
                                              p_idtipopago integer DEFAULT 6)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_usuario);
    v_serie text := btrim(coalesce(p_serie, ''));
    v_n pedidos_numeros;
    v_p pedidos_enc;
    v_pos ventas_pos;
    v_vendedor text;
    v_moneda text;
    v_motivo text;
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VM4') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VM4')); RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM tipo_pago t WHERE t.idtipopago = p_idtipopago) THEN
        RETURN QUERY SELECT * FROM rechazo('LA FORMA DE PAGO NO EXISTE'); RETURN;
    END IF;
    SELECT v.idvendedor INTO v_vendedor FROM vendedores v WHERE v.idvendedor = nullif(btrim(coalesce(p_idvendedor, '')), '');

    -- The started number first: a second call waiting here finds the order the first one made.
    SELECT * INTO v_n FROM pedidos_numeros n
     WHERE n.serie = v_serie AND n.numero = p_numero AND n.idusuario = v_usuario AND n.lockcode = p_lockcode FOR UPDATE;
    SELECT * INTO v_p FROM pedidos_enc p WHERE p.serie = v_serie AND p.numero = p_numero FOR UPDATE;
    IF v_p.serie IS NOT NULL THEN
        -- Back from the cash desk without an invoice: the counter that handed it over takes it back
        -- into entry (an order whose prices were approved keeps its approval).
        IF pos_en_caja(v_p) AND v_p.lockcode = p_lockcode THEN
            UPDATE pedidos_enc p SET cierre_pos = NULL,
                   estado = CASE WHEN p.reqprecio AND p.autprecio = 'S' THEN 'A' ELSE 'P' END,
                   liberacion = CASE WHEN p.reqprecio AND p.autprecio = 'S' THEN p.liberacion END
             WHERE p.serie = v_serie AND p.numero = p_numero
            RETURNING * INTO v_p;
        END IF;
        v_motivo := pos_no_modificable(v_p, p_lockcode);
        IF v_motivo <> '' THEN RETURN QUERY SELECT * FROM rechazo(v_motivo); RETURN; END IF;
        UPDATE pedidos_enc p SET idvendedor = coalesce(v_vendedor, p.idvendedor), idtipopago = p_idtipopago
         WHERE p.serie = v_serie AND p.numero = p_numero;
        RETURN QUERY SELECT ''::text;
        RETURN;
    END IF;
    IF v_n.serie IS NULL THEN
        RETURN QUERY SELECT * FROM rechazo('EL PEDIDO ESTA SIENDO MODIFICADO EN OTRO EQUIPO'); RETURN;
    END IF;

    SELECT * INTO v_pos FROM ventas_pos v WHERE v.idpos = v_n.idpos;
    SELECT s.moneda_venta INTO v_moneda FROM sysdata s;
    INSERT INTO pedidos_enc (serie, numero, idtipopago, tasa_g, idusuario, idmoneda, idtipoprecio, pimpuesto, idvendedor,
                             pos, idpos, lockcode, idcaja, estado)
    SELECT v_serie, p_numero, p_idtipopago, coalesce(tasa_general(v_moneda), 1), v_usuario, v_moneda, 'I', s.iva,
           v_vendedor, true, v_pos.idpos, p_lockcode, v_pos.idcaja, 'P'
      FROM sysdata s;
    DELETE FROM pedidos_numeros n WHERE n.serie = v_serie AND n.numero = p_numero;
    RETURN QUERY SELECT ''::text;
END $$;
