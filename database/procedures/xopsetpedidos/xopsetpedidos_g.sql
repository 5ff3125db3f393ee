-- Approves an order's credit for the session's user, who needs VM2; @MODIFICADO is the stamp the
-- approver's header read ('I') answered.
-- ERROR 0 = done, 1 = refused; ERRDESC is the text to show either way (decidir_pedido says the rules).
CREATE OR REPLACE FUNCTION xopsetpedidos_g(p_serie text, p_numero integer, p_usuario text DEFAULT '', p_modificado text DEFAULT NULL)
RETURNS TABLE ("ERROR" integer, "ERRDESC" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_usuario);
BEGIN
    RETURN QUERY SELECT * FROM decidir_pedido(v_usuario, p_serie, p_numero, 'C', true, p_modificado);
END $$;
