-- The cash desk's reads.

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

-- 'E': the card payments taken (TCNumero holds at most the last four digits).
CREATE OR REPLACE FUNCTION xopgetpedidospos_e(p_serie text, p_numero integer)
RETURNS TABLE ("IDTABLA" bigint, "TCNumero" text, "Valor" numeric) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    RETURN QUERY
    SELECT c.idtabla, coalesce(c.tcnumero, ''), c.total FROM cobros c
     WHERE c.serie = p_serie AND c.numero = p_numero AND c.forma = 'TC' ORDER BY c.idtabla;
END $$;

-- 'H': the cash payments taken.
CREATE OR REPLACE FUNCTION xopgetfacturas_h(p_serie text, p_numero integer)
RETURNS TABLE ("IDTABLA" bigint, "IDMONEDA" text, "PAGO" numeric, "TASA" numeric, "TOTAL" numeric) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    RETURN QUERY
    SELECT c.idtabla, c.idmoneda, c.pago, c.tasa, c.total FROM cobros c
     WHERE c.serie = p_serie AND c.numero = p_numero AND c.forma = 'EF' ORDER BY c.idtabla;
END $$;

-- 'I': the cheques taken.
CREATE OR REPLACE FUNCTION xopgetfacturas_i(p_serie text, p_numero integer)
RETURNS TABLE ("IDTABLA" bigint, "BANCO" text, "NUMERO_CH" text, "IDMONEDA" text, "TASA" numeric, "PAGO" numeric, "TOTAL" numeric)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    RETURN QUERY
    SELECT c.idtabla, c.banco, c.numero_ch, c.idmoneda, c.tasa, c.pago, c.total FROM cobros c
     WHERE c.serie = p_serie AND c.numero = p_numero AND c.forma = 'CH' ORDER BY c.idtabla;
END $$;

-- '08': the currencies a payment may be taken in (those with a rate), the local one first.
CREATE OR REPLACE FUNCTION xopgetmonedas_08()
RETURNS TABLE ("IdMoneda" text, "Descripcion" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT m.idmoneda, m.descripcion FROM monedas m
     WHERE m.local OR EXISTS (SELECT 1 FROM tasas_cambio t WHERE t.idmoneda = m.idmoneda AND t.fecha <= current_date)
     ORDER BY m.local DESC, m.idmoneda
$$;

-- '01': the rate from the document's currency (MONEDA_V) to the payment currency @DE.
CREATE OR REPLACE FUNCTION xopgettasas_01(p_de text, p_serie text, p_numero integer)
RETURNS TABLE ("ERROR" integer, "ERRDESC" text, "TASA" numeric, "MONEDA_V" text) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario();
    v_moneda text;
    v_tasa numeric;
BEGIN
    SELECT p.idmoneda INTO v_moneda FROM pedidos_enc p WHERE p.serie = p_serie AND p.numero = p_numero;
    IF NOT FOUND THEN
        RETURN QUERY SELECT 1, 'EL PEDIDO ' || coalesce(p_serie, '') || '-' || coalesce(p_numero::text, '') || ' NO EXISTE',
                            NULL::numeric, NULL::text;
        RETURN;
    END IF;
    v_tasa := tasa_cobro(btrim(coalesce(p_de, '')), v_moneda);
    IF v_tasa IS NULL OR v_tasa <= 0 THEN
        RETURN QUERY SELECT 1, 'NO HAY TASA DE CAMBIO PARA LA MONEDA ' || coalesce(p_de, ''), NULL::numeric, v_moneda;
        RETURN;
    END IF;
    RETURN QUERY SELECT 0, ''::text, v_tasa, v_moneda;
END $$;

-- 'A': the active banks.
CREATE OR REPLACE FUNCTION xopgetbancossis_a()
RETURNS TABLE ("IDBANCO" integer, "NOMBRE" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT b.idbanco, b.nombre FROM bancos b WHERE b.estado = 'A' ORDER BY b.nombre
$$;

-- Before the invoice: the payments cover the document.
CREATE OR REPLACE FUNCTION xopvalidacobrocaja(p_serie text, p_numero integer)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario();
    v_p pedidos_enc;
BEGIN
    SELECT * INTO v_p FROM pedidos_enc p WHERE p.serie = p_serie AND p.numero = p_numero;
    IF NOT FOUND THEN
        RETURN QUERY SELECT 'EL PEDIDO ' || coalesce(p_serie, '') || '-' || coalesce(p_numero::text, '') || ' NO EXISTE';
    ELSIF v_p.estado = 'F' THEN
        RETURN QUERY SELECT 'EL PEDIDO ' || p_serie || '-' || p_numero || ' YA FUE FACTURADO';
    ELSIF cobrado_pedido(p_serie, p_numero) < v_p.total THEN
        RETURN QUERY SELECT 'EL DOCUMENTO TIENE SALDO PENDIENTE'::text;
    ELSE
        RETURN QUERY SELECT ''::text;
    END IF;
END $$;

-- '01': the cash box a Guatemalan desk invoices from exists and is active.
CREATE OR REPLACE FUNCTION xopvalidafacturaegt_01(p_idcaja integer)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    IF EXISTS (SELECT 1 FROM cajas c WHERE c.idcaja = p_idcaja AND c.estado = 'A') THEN
        RETURN QUERY SELECT ''::text;
    ELSE
        RETURN QUERY SELECT 'LA CAJA ' || coalesce(p_idcaja::text, '') || ' NO EXISTE O ESTA INACTIVA';
    END IF;
END $$;

-- '05': the cash receipt of an order invoiced at the desk, numbered by its receivables transaction
-- (Parametros "ReciboCaja", RCA without it), covering its payments. Sent again, it answers the same receipt.
CREATE OR REPLACE FUNCTION xopsetcobrosrecibos_05(p_serie text, p_numero integer, p_idusuario text DEFAULT '',
                                                  p_caja integer DEFAULT NULL)
RETURNS TABLE ("CCTran" text, "CCNum" integer) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_p pedidos_enc;
    v_tran text := coalesce(nullif(btrim((SELECT valor FROM parametros WHERE parametro = 'ReciboCaja')), ''), 'RCA');
    v_num integer;
    v_valor numeric;
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VM4', 'VX05') THEN
        RAISE EXCEPTION '%', texto_sin_acceso('VX05');
    END IF;
    SELECT * INTO v_p FROM pedidos_enc p WHERE p.serie = p_serie AND p.numero = p_numero FOR UPDATE;
    IF NOT FOUND OR v_p.estado <> 'F' THEN
        RAISE EXCEPTION 'EL PEDIDO %-% NO HA SIDO FACTURADO', coalesce(p_serie, ''), coalesce(p_numero::text, '');
    END IF;
    RETURN QUERY SELECT d.cctran, d.ccnum FROM recibos_caja_documentos d WHERE d.serie_f = v_p.serie_f AND d.numero_f = v_p.numero_f;
    IF FOUND THEN
        RETURN;
    END IF;
    IF p_caja IS NOT NULL AND p_caja <> 0 AND NOT EXISTS (SELECT 1 FROM cajas c WHERE c.idcaja = p_caja) THEN
        RAISE EXCEPTION 'LA CAJA % NO EXISTE', p_caja;
    END IF;
    v_valor := cobrado_pedido(p_serie, p_numero);
    v_num := tomar_numero_nota(v_tran);
    IF v_num IS NULL THEN
        RAISE EXCEPTION 'LA TRANSACCION % DE LOS RECIBOS DE CAJA NO EXISTE O ESTA INACTIVA', v_tran;
    END IF;
    INSERT INTO recibos_caja (cctran, ccnum, idcaja, idcliente, valor, idusuario)
    VALUES (v_tran, v_num, nullif(p_caja, 0), v_p.idcliente, v_valor, v_usuario);
    INSERT INTO recibos_caja_documentos (cctran, ccnum, serie, numero, serie_f, numero_f, valor)
    VALUES (v_tran, v_num, p_serie, p_numero, v_p.serie_f, v_p.numero_f, v_valor);
    UPDATE cobros c SET cctran = v_tran, ccnum = v_num WHERE c.serie = p_serie AND c.numero = p_numero AND c.cctran IS NULL;
    RETURN QUERY SELECT v_tran, v_num;
END $$;
