-- '01': the cash box a Guatemalan desk invoices from exists and is active.
CREATE OR REPLACE FUNCTION xopvalidafacturaegt_01(p_idcaja integer)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    IF EXISTS (SELECT 1 FROM cajas c WHERE c.idcaja = p_idcaja AND c.estado = 'A') THEN
        RETURN QUERY SELECT ''::text;
    ELSE
        RETURN QUERY SELECT * FROM rechazo('LA CAJA ' || coalesce(p_idcaja::text, '') || ' NO EXISTE O ESTA INACTIVA');
    END IF;
END $$;
