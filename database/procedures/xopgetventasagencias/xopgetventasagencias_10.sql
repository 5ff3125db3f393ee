-- One region.
CREATE OR REPLACE FUNCTION xopgetventasagencias_10(p_idregion integer)
RETURNS TABLE ("IdRegion" integer, "Region" text, "IdSupervisor" integer, "Supervisor" text, "IdUsuarioCrea" text,
               "FechaCrea" timestamp, "IdUsuarioModifica" text, "FechaModifica" timestamp) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT r.idregion, r.region, r.idsupervisor, p.nombre, r.idusuariocrea, r.fechacrea, r.idusuariomodifica, r.fechamodifica
    FROM regiones r LEFT JOIN ventasagencias_plazas p ON p.idplazaagencia = r.idsupervisor
    WHERE r.idregion = p_idregion;
END $$;
