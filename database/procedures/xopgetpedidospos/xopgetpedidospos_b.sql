-- 'B': the amount, what has been paid and the tax percentage of a document.
CREATE OR REPLACE FUNCTION xopgetpedidospos_b(p_serie text, p_numero integer)
RETURNS TABLE ("VALOR" numeric, "COBRADO" numeric, "Impuesto" numeric) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    RETURN QUERY
    SELECT p.total, cobrado_pedido(p.serie, p.numero), p.pimpuesto::numeric
      FROM pedidos_enc p WHERE p.serie = p_serie AND p.numero = p_numero;
END $$;
