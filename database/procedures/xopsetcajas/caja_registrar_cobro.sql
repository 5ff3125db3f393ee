-- What the cash desk's payment writes share: the right, the order's row lock and the balance check, so
-- that two desks paying one order at once store one payment, never two. Answers '' when the payment
-- was stored, else the refusal.
CREATE OR REPLACE FUNCTION caja_registrar_cobro(
    p_usuario text, p_serie text, p_numero integer, p_forma text, p_moneda text, p_tasa numeric, p_total numeric,
    p_cambio numeric, p_saldo_visto numeric, p_idcaja integer, p_banco text DEFAULT NULL, p_numero_ch text DEFAULT NULL,
    p_autorizacion text DEFAULT NULL, p_tcnumero text DEFAULT NULL)
RETURNS text LANGUAGE plpgsql AS $$
DECLARE
    v_p pedidos_enc;
    v_tasa numeric;
    v_saldo numeric;
    v_total numeric := round(coalesce(p_total, 0), 2);
    v_moneda text;
BEGIN
    IF NOT usuario_tiene_acceso(p_usuario, 'VM4', 'VX05') THEN
        RETURN texto_sin_acceso('VM4');
    END IF;
    SELECT * INTO v_p FROM pedidos_enc p WHERE p.serie = p_serie AND p.numero = p_numero FOR UPDATE;
    IF NOT FOUND THEN
        RETURN 'EL PEDIDO ' || coalesce(p_serie, '') || '-' || coalesce(p_numero::text, '') || ' NO EXISTE';
    END IF;
    IF v_p.estado = 'F' THEN
        RETURN 'EL DOCUMENTO YA NO TIENE SALDO PENDIENTE';
    END IF;
    IF v_p.estado <> 'A' THEN
        RETURN 'EL PEDIDO ' || p_serie || '-' || p_numero || ' NO ESTA AUTORIZADO PARA FACTURAR';
    END IF;
    IF p_idcaja IS NOT NULL AND p_idcaja <> 0 AND NOT EXISTS (SELECT 1 FROM cajas c WHERE c.idcaja = p_idcaja AND c.estado = 'A') THEN
        RETURN 'LA CAJA ' || p_idcaja || ' NO EXISTE O ESTA INACTIVA';
    END IF;

    v_moneda := coalesce(nullif(btrim(coalesce(p_moneda, '')), ''), v_p.idmoneda);
    v_tasa := tasa_cobro(v_moneda, v_p.idmoneda);
    IF v_tasa IS NULL THEN
        RETURN 'NO HAY TASA DE CAMBIO PARA LA MONEDA ' || v_moneda;
    END IF;
    -- The client converted with the rate it read; a rate changed meanwhile would store other amounts.
    IF p_tasa IS NOT NULL AND round(p_tasa, 8) <> v_tasa THEN
        RETURN 'LA TASA DE CAMBIO CAMBIO, VERIFIQUE';
    END IF;

    v_saldo := v_p.total - cobrado_pedido(p_serie, p_numero);
    IF v_saldo <= 0 THEN
        RETURN 'EL DOCUMENTO YA NO TIENE SALDO PENDIENTE';
    END IF;
    IF p_saldo_visto IS NOT NULL AND round(p_saldo_visto, 2) <> v_saldo THEN
        RETURN 'EL SALDO DEL DOCUMENTO CAMBIO, VERIFIQUE';
    END IF;
    IF v_total <= 0 THEN
        RETURN 'EL COBRO NO PUEDE SER CERO';
    END IF;
    IF v_total > v_saldo THEN
        -- The balance in the payment currency is raised by cents until it covers the balance, so a
        -- payment of that whole amount may come back a few cents above it: it pays the balance.
        IF v_tasa <> 1 AND (round((v_total - v_saldo) * v_tasa, 2) <= 0.01 OR v_total - v_saldo <= round(0.01 / v_tasa, 2)) THEN
            v_total := v_saldo;
        ELSE
            RETURN 'No puede cobrar mas del saldo actual en esta forma de pago';
        END IF;
    END IF;

    INSERT INTO cobros (serie, numero, idtipopago, idmoneda, pago, tasa, total, banco, numero_ch, tcnumero, autorizacion,
                        idcaja, idusuario, forma, cambio)
    VALUES (p_serie, p_numero, v_p.idtipopago, v_moneda, greatest(round(v_total * v_tasa, 2), 0.01), v_tasa, v_total,
            nullif(btrim(coalesce(p_banco, '')), ''), nullif(btrim(coalesce(p_numero_ch, '')), ''),
            nullif(btrim(coalesce(p_tcnumero, '')), ''), nullif(btrim(coalesce(p_autorizacion, '')), ''),
            nullif(p_idcaja, 0), p_usuario, p_forma, greatest(round(coalesce(p_cambio, 0), 2), 0));
    RETURN '';
END $$;
