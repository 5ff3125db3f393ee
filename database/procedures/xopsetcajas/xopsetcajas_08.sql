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
        RETURN QUERY SELECT * FROM rechazo('DEBE INGRESAR UN NUMERO DE CHEQUE');
        RETURN;
    END IF;
    IF btrim(coalesce(p_banco, '')) = '' THEN
        RETURN QUERY SELECT * FROM rechazo('DEBE SELECCIONAR EL BANCO DEL CHEQUE');
        RETURN;
    END IF;
    IF coalesce(p_tcautorizacion, '') !~ '^[0-9]*[1-9][0-9]*$' THEN
        RETURN QUERY SELECT * FROM rechazo('La autorización es Obligatoria');
        RETURN;
    END IF;
    RETURN QUERY SELECT * FROM rechazo(caja_registrar_cobro(v_usuario, p_serie_f, p_numero_f, 'CH', p_idmoneda, p_tasa,
                                             coalesce(p_pago, p_valor, 0), 0, p_saldo, p_numero, p_banco, p_numero_ch,
                                             p_tcautorizacion));
END $$;
