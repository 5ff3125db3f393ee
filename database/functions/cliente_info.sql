-- The customer a pane names: its code, or for a counter customer ("**") the one with that counter
-- number. A refusal is raised for a customer the user may not see.
CREATE OR REPLACE FUNCTION cliente_info(p_usuario text, p_idcliente text, p_tcliente integer DEFAULT 0) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_cliente text;
    v_error   text;
BEGIN
    IF p_idcliente = '**' THEN
        SELECT c.idcliente INTO v_cliente FROM clientes c WHERE c.tcliente = p_tcliente AND p_tcliente > 0;
        RETURN v_cliente;   -- NULL: a walk-in customer without a number has nothing to show
    END IF;
    v_error := acceso_info_cliente(p_usuario, p_idcliente);
    IF v_error <> '' THEN
        RAISE EXCEPTION '%', v_error;
    END IF;
    RETURN p_idcliente;
END $$;
