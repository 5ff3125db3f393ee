-- An order's instructions by its notes key ("SERIE-NUMERO"): one row, or none when the key names no
-- order the session's user may look at (its seller, or an approver).
CREATE OR REPLACE FUNCTION xopgetpedidos_q(p_ped_id text)
RETURNS TABLE ("INSTRUCCIONES" text) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario();
    v_k record := pedido_de_clave(p_ped_id);
    v_p pedidos_enc;
BEGIN
    SELECT * INTO v_p FROM pedidos_enc p WHERE p.serie = v_k.serie AND p.numero = v_k.numero;
    IF FOUND AND puede_ver_instrucciones(v_usuario, v_p) THEN
        RETURN QUERY SELECT coalesce(v_p.instrucciones, '');
    END IF;
END $$;
