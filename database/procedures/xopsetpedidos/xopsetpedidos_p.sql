-- Saves an order's instructions by its notes key ("SERIE-NUMERO"), for its seller or an approver, while
-- the order is not invoiced or cancelled. The order keeps its state and approvals: the instructions are
-- for dispatch and invoicing, not part of what was approved. Error '' when saved, else why not.
CREATE OR REPLACE FUNCTION xopsetpedidos_p(p_ped_id text, p_instrucciones text)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario();
    v_k record := pedido_de_clave(p_ped_id);
    v_p pedidos_enc;
BEGIN
    SELECT * INTO v_p FROM pedidos_enc p WHERE p.serie = v_k.serie AND p.numero = v_k.numero FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL PEDIDO NO EXISTE');
        RETURN;
    END IF;
    IF NOT puede_ver_instrucciones(v_usuario, v_p) THEN
        RETURN QUERY SELECT * FROM rechazo(pedido_no_modificable(v_p, v_usuario));
        RETURN;
    END IF;
    IF v_p.estado IN ('F', 'X') THEN
        RETURN QUERY SELECT * FROM rechazo(pedido_no_modificable(v_p, v_p.idusuario));
        RETURN;
    END IF;
    UPDATE pedidos_enc p SET instrucciones = p_instrucciones WHERE p.serie = v_p.serie AND p.numero = v_p.numero;
    RETURN QUERY SELECT ''::text;
END $$;
