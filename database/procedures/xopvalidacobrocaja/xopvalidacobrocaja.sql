-- Before the invoice: the payments cover the document.
CREATE OR REPLACE FUNCTION xopvalidacobrocaja(p_serie text, p_numero integer)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario();
    v_p pedidos_enc;
BEGIN
    SELECT * INTO v_p FROM pedidos_enc p WHERE p.serie = p_serie AND p.numero = p_numero;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL PEDIDO ' || coalesce(p_serie, '') || '-' || coalesce(p_numero::text, '') || ' NO EXISTE');
    ELSIF v_p.estado = 'F' THEN
        RETURN QUERY SELECT * FROM rechazo('EL PEDIDO ' || p_serie || '-' || p_numero || ' YA FUE FACTURADO');
    ELSIF cobrado_pedido(p_serie, p_numero) < v_p.total THEN
        RETURN QUERY SELECT * FROM rechazo('EL DOCUMENTO TIENE SALDO PENDIENTE');
    ELSE
        RETURN QUERY SELECT ''::text;
    END IF;
END $$;
