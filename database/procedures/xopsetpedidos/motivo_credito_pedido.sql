-- Why an order needs its credit approved ('' when it does not): a sale on credit days of a customer with
-- an overdue balance, or whose total passes the limit less the open balance and the other orders on
-- their way to an invoice. A cash sale needs none.
CREATE OR REPLACE FUNCTION motivo_credito_pedido(p pedidos_enc) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_dias integer;
    v_limite numeric;
    v_s record;
    v_disponible numeric;
BEGIN
    SELECT t.dias INTO v_dias FROM tipo_pago t WHERE t.idtipopago = p.idtipopago;
    IF coalesce(v_dias, 0) = 0 THEN
        RETURN '';
    END IF;
    SELECT c.limite INTO v_limite FROM clientes c WHERE c.idcliente = p.idcliente;
    SELECT * INTO v_s FROM saldo_cliente(p.idcliente);
    IF v_s.vencido > 0 THEN
        RETURN 'SALDO VENCIDO';
    END IF;
    v_disponible := coalesce(v_limite, 0) - v_s.saldo - pendiente_facturar(p.idcliente, p.serie, p.numero);
    IF p.total * p.tasa_g > v_disponible THEN
        RETURN 'LIMITE DE CREDITO';
    END IF;
    RETURN '';
END $$;
