-- The regions, for the agency form's combo.
CREATE OR REPLACE FUNCTION xopgetventasagencias_12()
RETURNS TABLE ("IdRegion" integer, "Region" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT r.idregion, r.region FROM regiones r ORDER BY r.region;
END $$;
