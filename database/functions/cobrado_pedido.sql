-- What has been paid on an order, in its currency.
CREATE OR REPLACE FUNCTION cobrado_pedido(p_serie text, p_numero integer) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(sum(c.total), 0)::numeric FROM cobros c WHERE c.serie = p_serie AND c.numero = p_numero
$$;
