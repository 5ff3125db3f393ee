-- Take the next number of a note transaction, as tomar_numero_pedido() does for an order series.
CREATE OR REPLACE FUNCTION tomar_numero_nota(p_codigo text) RETURNS integer
LANGUAGE sql VOLATILE AS $$
    UPDATE sistema_xop.cxc_transacciones SET correlativo = correlativo + 1
     WHERE codigo = p_codigo AND estado = 'A'
    RETURNING correlativo - 1
$$;
