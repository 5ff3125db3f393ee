-- Whether a counter's cash box may issue a fiscal-credit voucher: an empty Error says yes. The box must
-- exist and be active, and the company must issue fiscal-credit vouchers (Parametros "CCF").
CREATE OR REPLACE FUNCTION xopgetcajas19_25(p_idcaja integer DEFAULT NULL)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    IF NOT EXISTS (SELECT 1 FROM cajas c WHERE c.idcaja = p_idcaja AND c.estado = 'A') THEN
        RETURN QUERY SELECT * FROM rechazo('LA CAJA ' || coalesce(p_idcaja::text, '') || ' NO EXISTE O ESTA INACTIVA');
        RETURN;
    END IF;
    IF coalesce((SELECT p.valor FROM parametros p WHERE p.parametro = 'CCF'), '') <> 'S' THEN
        RETURN QUERY SELECT * FROM rechazo('LA EMPRESA NO EMITE COMPROBANTES DE CREDITO FISCAL');
        RETURN;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
