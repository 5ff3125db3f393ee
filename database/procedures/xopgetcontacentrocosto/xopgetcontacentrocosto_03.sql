-- The cost centres of an accounting branch, for a choice list.
CREATE OR REPLACE FUNCTION xopgetcontacentrocosto_03(p_idsucursal text)
RETURNS TABLE ("IdCentroCosto" text, "CentroCosto" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT c.idcentrocosto, c.centrocosto FROM conta_centroscosto c
    WHERE c.idsucursal = p_idsucursal ORDER BY c.centrocosto;
END $$;
