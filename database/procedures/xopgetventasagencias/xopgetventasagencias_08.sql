-- Every region with the name of its supervising position.
CREATE OR REPLACE FUNCTION xopgetventasagencias_08()
RETURNS TABLE ("IdRegion" integer, "Region" text, "Nombre" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT r.idregion, r.region, coalesce(p.nombre, '')
    FROM regiones r LEFT JOIN ventasagencias_plazas p ON p.idplazaagencia = r.idsupervisor
    ORDER BY r.idregion;
END $$;
