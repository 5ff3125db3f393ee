-- Refuses an order's credit for the session's user, who needs VM2: the order goes back to its seller.
-- ERROR 0 = done, 1 = refused; ERRDESC is the text to show either way (decidir_pedido says the rules).
CREATE OR REPLACE FUNCTION xopsetpedidos_i(p_serie text, p_numero integer, p_usuario text DEFAULT '')
RETURNS TABLE ("ERROR" integer, "ERRDESC" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_usuario);
BEGIN
    RETURN QUERY SELECT * FROM decidir_pedido(v_usuario, p_serie, p_numero, 'C', false, NULL);
END $$;
