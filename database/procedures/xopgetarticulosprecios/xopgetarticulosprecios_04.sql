-- The quantity of a presentation on its way (purchase orders not yet received).
CREATE OR REPLACE FUNCTION xopgetarticulosprecios_04(p_idpresentacion integer)
RETURNS TABLE ("TRANSITO" numeric) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT coalesce(sum(t.cantidad), 0) FROM transito t WHERE t.idpresentacion = p_idpresentacion;
END $$;
