-- '07' cash: @PAGO handed over and @CAMBIO given back, both in the order's currency; @VALOR the balance
-- the desk showed; @NUMERO the cash box.
CREATE OR REPLACE FUNCTION xopsetcajas_07(
    p_serie_f text, p_numero_f integer, p_idmoneda text DEFAULT '', p_tasa numeric DEFAULT NULL, p_valor numeric DEFAULT NULL,
    p_pago numeric DEFAULT 0, p_usuario text DEFAULT '', p_cambio numeric DEFAULT 0, p_numero integer DEFAULT NULL)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_usuario);
BEGIN
    RETURN QUERY SELECT * FROM rechazo(caja_registrar_cobro(v_usuario, p_serie_f, p_numero_f, 'EF', p_idmoneda, p_tasa,
                                             coalesce(p_pago, 0) - greatest(coalesce(p_cambio, 0), 0), p_cambio, p_valor, p_numero));
END $$;
