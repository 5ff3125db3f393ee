-- The first and last seller codes: the seller range a report window starts with.
CREATE OR REPLACE FUNCTION xopgetreportlimits_c()
RETURNS TABLE ("MINIMO" text, "MAXIMO" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT min(v.idvendedor), max(v.idvendedor) FROM vendedores v;
END $$;
