-- One agency for its form: the position in charge and the region with their names.
CREATE OR REPLACE FUNCTION xopgetventasagencias_01(p_idagencia integer)
RETURNS TABLE ("IdAgencia" integer, "Nombre" text, "Direccion" text, "Telefonos" text, "Encargado" text,
               "IdEncargado" integer, "Inicial" text, "Estado" text, "Web" integer, "Latitud" text, "Longitud" text,
               "IdRegion" integer, "Region" text, "IdUsuarioCrea" text, "FechaCrea" timestamp,
               "IdUsuarioModifica" text, "FechaModifica" timestamp) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT a.idagencia, a.nombre, a.direccion, a.telefonos, coalesce(p.nombre, a.encargado), a.idencargado, a.inicial,
           a.estado::text, a.web::integer, a.latitud, a.longitud, a.idregion, r.region,
           a.idusuariocrea, a.fechacrea, a.idusuariomodifica, a.fechamodifica
    FROM ventasagencias a
    LEFT JOIN ventasagencias_plazas p ON p.idplazaagencia = a.idencargado
    LEFT JOIN regiones r ON r.idregion = a.idregion
    WHERE a.idagencia = p_idagencia;
END $$;
