-- The totals of one of the user's orders: RRESULT 1 with them, 0 when the order is not his to see.
-- OTROS is the tax the order carries.
CREATE OR REPLACE FUNCTION xopgetpedidos_u(p_serie text, p_numero integer)
RETURNS TABLE ("RRESULT" integer, "SUBTOTAL" numeric, "TOTAL" numeric, "OTROS" numeric) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pedidos_enc e WHERE e.serie = p_serie AND e.numero = p_numero
                                                 AND (e.idusuario = v_usuario OR e.pos)) THEN
        RETURN QUERY SELECT 0, NULL::numeric, NULL::numeric, NULL::numeric;
        RETURN;
    END IF;
    RETURN QUERY SELECT 1, t.subtotal, t.total, t.iva FROM totales_pedido(p_serie, p_numero) t;
END $$;
