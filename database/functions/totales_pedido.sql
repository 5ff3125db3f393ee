-- The order's sub-total, tax and total from its stored lines, by the rule of totales_suma().
CREATE OR REPLACE FUNCTION totales_pedido(p_serie text, p_numero integer)
RETURNS TABLE (subtotal numeric, iva numeric, total numeric) LANGUAGE sql STABLE AS $$
    SELECT t.subtotal, t.iva, t.total
      FROM pedidos_enc p
     CROSS JOIN LATERAL (SELECT coalesce(sum(d.total), 0) AS suma FROM pedidos_det d
                          WHERE d.serie = p_serie AND d.numero = p_numero) l
     CROSS JOIN LATERAL totales_suma(l.suma, p.idtipoprecio, p.pimpuesto) t
     WHERE p.serie = p_serie AND p.numero = p_numero
$$;
