-- Stores an order's totals from its lines.
CREATE OR REPLACE FUNCTION recalcular_totales_pedido(p_serie text, p_numero integer) RETURNS void
LANGUAGE sql AS $$
    UPDATE pedidos_enc p SET subtotal = t.subtotal, iva = t.iva, total = t.total
      FROM totales_pedido(p_serie, p_numero) t
     WHERE p.serie = p_serie AND p.numero = p_numero
$$;
