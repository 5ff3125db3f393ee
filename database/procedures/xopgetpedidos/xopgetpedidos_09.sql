-- Whether an order is to be collected at the cash desk before it is invoiced: Cobrar 1 for an order
-- paid in cash (its payment type is contado) whose recorded payments do not cover its lines yet.
CREATE OR REPLACE FUNCTION xopgetpedidos_09(p_serie text, p_numero integer)
RETURNS TABLE ("Cobrar" integer) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT CASE WHEN t.contado AND coalesce((SELECT sum(c.total) FROM cobros c WHERE c.serie = p.serie AND c.numero = p.numero), 0)
                     < coalesce((SELECT sum(d.total) FROM pedidos_det d WHERE d.serie = p.serie AND d.numero = p.numero), 0)
                THEN 1 ELSE 0 END
      FROM pedidos_enc p JOIN tipo_pago t ON t.idtipopago = p.idtipopago
     WHERE p.serie = p_serie AND p.numero = p_numero;
END $$;
