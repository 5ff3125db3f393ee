-- The general rate of a currency for a payment type, today: ERROR 0 with TASA, else 1 with ERRDESC.
CREATE OR REPLACE FUNCTION xopgettasas_a(p_de text, p_idtipopago integer DEFAULT NULL)
RETURNS TABLE ("ERROR" integer, "ERRDESC" text, "TASA" numeric) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_tasa numeric;
BEGIN
    PERFORM sesion_usuario();
    IF p_idtipopago IS NOT NULL AND NOT EXISTS (SELECT 1 FROM tipo_pago t WHERE t.idtipopago = p_idtipopago) THEN
        RETURN QUERY SELECT 1, 'FORMA DE PAGO INVALIDA'::text, NULL::numeric;
        RETURN;
    END IF;
    v_tasa := tasa_general(btrim(p_de));
    IF v_tasa IS NULL THEN
        RETURN QUERY SELECT 1, ('NO EXISTE TASA DE CAMBIO PARA LA MONEDA ' || coalesce(btrim(p_de), ''))::text, NULL::numeric;
        RETURN;
    END IF;
    RETURN QUERY SELECT 0, ''::text, v_tasa;
END $$;
