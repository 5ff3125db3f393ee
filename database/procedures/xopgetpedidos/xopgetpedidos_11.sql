-- Whether the session's user may change, delete or pre-invoice an order: Error "" = yes, else why not.
CREATE OR REPLACE FUNCTION xopgetpedidos_11(p_serie text, p_numero integer)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario();
    v_p pedidos_enc;
BEGIN
    SELECT * INTO v_p FROM pedidos_enc p WHERE p.serie = p_serie AND p.numero = p_numero;
    RETURN QUERY SELECT pedido_no_modificable(v_p, v_usuario);
END $$;
