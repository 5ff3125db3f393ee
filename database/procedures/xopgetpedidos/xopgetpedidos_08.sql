-- '08': what a document owes: its payment type, its amount and what has been paid on it.
CREATE OR REPLACE FUNCTION xopgetpedidos_08(p_serie text, p_numero integer)
RETURNS TABLE ("IdTipoPago" integer, "fPago" text, "VALOR" numeric, "COBRADO" numeric) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    RETURN QUERY
    SELECT p.idtipopago::integer, upper(coalesce(t.descripcion, '')), p.total, cobrado_pedido(p.serie, p.numero)
      FROM pedidos_enc p LEFT JOIN tipo_pago t ON t.idtipopago = p.idtipopago
     WHERE p.serie = p_serie AND p.numero = p_numero;
END $$;
