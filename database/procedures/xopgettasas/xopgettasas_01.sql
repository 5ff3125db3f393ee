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
