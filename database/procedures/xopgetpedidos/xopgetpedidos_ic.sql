-- Whether the customer is an intercompany customer (Parametros "InterC01"): Existe 1 or 0.
CREATE OR REPLACE FUNCTION xopgetpedidos_ic(p_idcliente text)
RETURNS TABLE ("Existe" integer) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT CASE WHEN cliente_intercompania(p_idcliente) THEN 1 ELSE 0 END;
END $$;
