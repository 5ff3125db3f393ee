-- The customer's open balance and its overdue part, in the local currency.
CREATE OR REPLACE FUNCTION saldo_cliente(p_idcliente text, OUT saldo numeric, OUT vencido numeric)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    SELECT coalesce(sum(f.saldo * coalesce(tasa_cambio(f.idmoneda), 1)), 0),
           coalesce(sum(f.saldo * coalesce(tasa_cambio(f.idmoneda), 1)) FILTER (WHERE f.vence < current_date), 0)
      INTO saldo, vencido
      FROM facturas_enc f WHERE f.idcliente = p_idcliente AND f.estado = 'V' AND f.saldo > 0;
END $$;
