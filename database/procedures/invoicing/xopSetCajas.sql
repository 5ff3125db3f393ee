-- The cash desk's payment writes; each answers Error, '' when done.
-- '03' deletes the payments of an order not yet invoiced.
CREATE OR REPLACE FUNCTION xopsetcajas_03(p_serie_f text, p_numero_f integer, p_usuario text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_usuario);
    v_p pedidos_enc;
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VM4', 'VX05') THEN
        RETURN QUERY SELECT texto_sin_acceso('VM4');
        RETURN;
    END IF;
    SELECT * INTO v_p FROM pedidos_enc p WHERE p.serie = p_serie_f AND p.numero = p_numero_f FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT 'EL PEDIDO ' || coalesce(p_serie_f, '') || '-' || coalesce(p_numero_f::text, '') || ' NO EXISTE';
        RETURN;
    END IF;
    IF v_p.estado = 'F' THEN
        RETURN QUERY SELECT 'EL DOCUMENTO YA FUE FACTURADO, SUS PAGOS NO SE PUEDEN BORRAR'::text;
        RETURN;
    END IF;
    DELETE FROM cobros c WHERE c.serie = p_serie_f AND c.numero = p_numero_f AND c.serie_f IS NULL;
    RETURN QUERY SELECT ''::text;
END $$;

-- '07' cash: @PAGO handed over and @CAMBIO given back, both in the order's currency; @VALOR the balance
-- the desk showed; @NUMERO the cash box.
CREATE OR REPLACE FUNCTION xopsetcajas_07(
    p_serie_f text, p_numero_f integer, p_idmoneda text DEFAULT '', p_tasa numeric DEFAULT NULL, p_valor numeric DEFAULT NULL,
    p_pago numeric DEFAULT 0, p_usuario text DEFAULT '', p_cambio numeric DEFAULT 0, p_numero integer DEFAULT NULL)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_usuario);
BEGIN
    RETURN QUERY SELECT caja_registrar_cobro(v_usuario, p_serie_f, p_numero_f, 'EF', p_idmoneda, p_tasa,
                                             coalesce(p_pago, 0) - greatest(coalesce(p_cambio, 0), 0), p_cambio, p_valor, p_numero);
END $$;

-- '08' cheque: @PAGO (= @VALOR) the cheque in the order's currency; @SALDO the balance the desk showed.
CREATE OR REPLACE FUNCTION xopsetcajas_08(
    p_serie_f text, p_numero_f integer, p_banco text DEFAULT '', p_numero_ch text DEFAULT '', p_idmoneda text DEFAULT '',
    p_tasa numeric DEFAULT NULL, p_valor numeric DEFAULT NULL, p_pago numeric DEFAULT 0, p_tcautorizacion text DEFAULT '',
    p_cambio numeric DEFAULT 0, p_usuario text DEFAULT '', p_numero integer DEFAULT NULL, p_saldo numeric DEFAULT NULL)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_usuario);
BEGIN
    IF btrim(coalesce(p_numero_ch, '')) = '' THEN
        RETURN QUERY SELECT 'DEBE INGRESAR UN NUMERO DE CHEQUE'::text;
        RETURN;
    END IF;
    IF btrim(coalesce(p_banco, '')) = '' THEN
        RETURN QUERY SELECT 'DEBE SELECCIONAR EL BANCO DEL CHEQUE'::text;
        RETURN;
    END IF;
    IF coalesce(p_tcautorizacion, '') !~ '^[0-9]*[1-9][0-9]*$' THEN
        RETURN QUERY SELECT 'La autorización es Obligatoria'::text;
        RETURN;
    END IF;
    RETURN QUERY SELECT caja_registrar_cobro(v_usuario, p_serie_f, p_numero_f, 'CH', p_idmoneda, p_tasa,
                                             coalesce(p_pago, p_valor, 0), 0, p_saldo, p_numero, p_banco, p_numero_ch,
                                             p_tcautorizacion);
END $$;

-- '13' card, in the order's currency: @VALOR the amount; @TCNumero at most the card's last four digits.
CREATE OR REPLACE FUNCTION xopsetcajas_13(
    p_serie_f text, p_numero_f integer, p_valor numeric DEFAULT 0, p_idusuario text DEFAULT '',
    p_tcautorizacion text DEFAULT '', p_numero integer DEFAULT NULL, p_saldo numeric DEFAULT NULL, p_tcnumero text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    IF coalesce(p_tcnumero, '') !~ '^[0-9]{0,4}$' THEN
        RETURN QUERY SELECT 'DE LA TARJETA SOLO SE GUARDAN LOS ULTIMOS CUATRO DIGITOS'::text;
        RETURN;
    END IF;
    IF coalesce(p_tcautorizacion, '') !~ '^[0-9]*[1-9][0-9]*$' THEN
        RETURN QUERY SELECT 'El numero de autorizacion es obligatorio'::text;
        RETURN;
    END IF;
    RETURN QUERY SELECT caja_registrar_cobro(v_usuario, p_serie_f, p_numero_f, 'TC', NULL, NULL, coalesce(p_valor, 0), 0,
                                             p_saldo, p_numero, NULL, NULL, p_tcautorizacion, p_tcnumero);
END $$;
