-- A line's amounts on the invoice: the order line's total holds the tax unless the order's price type
-- is 'N' (no tax); the tax is what the total holds over the amount without it, so the two always add up.
CREATE OR REPLACE FUNCTION subtotal_sin_iva(p_total numeric, p_tipoprecio text, p_pimpuesto numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN p_tipoprecio = 'N' OR coalesce(p_pimpuesto, 0) = 0 THEN p_total
                ELSE round(p_total / (1 + p_pimpuesto / 100), 2) END
$$;
