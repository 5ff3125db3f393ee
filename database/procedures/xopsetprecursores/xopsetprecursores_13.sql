-- Takes a precursor-controlled article's quota away from a customer.
CREATE OR REPLACE FUNCTION xopsetprecursores_13(p_idcliente text, p_idarticulo text, p_idusuario text)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    PERFORM precursores_cliente(v_usuario, p_idcliente, true);
    DELETE FROM clientes_precursores WHERE idcliente = p_idcliente AND idarticulo = p_idarticulo;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL CLIENTE NO TIENE CUOTA DE ESE ARTICULO');
        RETURN;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
