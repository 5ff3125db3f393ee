-- The batch of one order line.
CREATE OR REPLACE FUNCTION xopgetpedidos_04(p_idtabla integer)
RETURNS TABLE ("IdLote" integer) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT d.idlote FROM pedidos_det d WHERE d.idtabla = p_idtabla;
END $$;
