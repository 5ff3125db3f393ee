-- Withdraws a warehouse from an order series.
CREATE OR REPLACE FUNCTION xopsetseriespedidos_04(p_idusuario text, p_idbodega text, p_serie text)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    RETURN QUERY SELECT serie_pedido_bodega(v_usuario, p_idbodega, p_serie, false);
END $$;
