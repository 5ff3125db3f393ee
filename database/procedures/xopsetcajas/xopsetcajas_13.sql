-- '13' card, in the order's currency: @VALOR the amount; @TCNumero at most the card's last four digits.
CREATE OR REPLACE FUNCTION xopsetcajas_13(
    p_serie_f text, p_numero_f integer, p_valor numeric DEFAULT 0, p_idusuario text DEFAULT '',
    p_tcautorizacion text DEFAULT '', p_numero integer DEFAULT NULL, p_saldo numeric DEFAULT NULL, p_tcnumero text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    IF coalesce(p_tcnumero, '') !~ '^[0-9]{0,4}$' THEN
        RETURN QUERY SELECT * FROM rechazo('DE LA TARJETA SOLO SE GUARDAN LOS ULTIMOS CUATRO DIGITOS');
        RETURN;
    END IF;
    IF coalesce(p_tcautorizacion, '') !~ '^[0-9]*[1-9][0-9]*$' THEN
        RETURN QUERY SELECT * FROM rechazo('El numero de autorizacion es obligatorio');
        RETURN;
    END IF;
    RETURN QUERY SELECT * FROM rechazo(caja_registrar_cobro(v_usuario, p_serie_f, p_numero_f, 'TC', NULL, NULL, coalesce(p_valor, 0), 0,
                                             p_saldo, p_numero, NULL, NULL, p_tcautorizacion, p_tcnumero));
END $$;
