-- The rate that turns an amount in the order's currency into the payment currency (today's or the
-- latest one of each currency). NULL when either has no rate.
CREATE OR REPLACE FUNCTION tasa_cobro(p_moneda_pago text, p_moneda_venta text) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN p_moneda_pago = p_moneda_venta THEN 1::numeric
                ELSE round((SELECT t.tasa FROM tasas_cambio t WHERE t.idmoneda = p_moneda_venta AND t.fecha <= current_date
                             ORDER BY t.fecha DESC LIMIT 1)
                           / (SELECT t.tasa FROM tasas_cambio t WHERE t.idmoneda = p_moneda_pago AND t.fecha <= current_date
                               ORDER BY t.fecha DESC LIMIT 1), 8) END
$$;
