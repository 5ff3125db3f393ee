-- One sales-description group.
CREATE OR REPLACE FUNCTION xopgetventasdv_02(p_idgrupodescripcion integer)
RETURNS TABLE ("Descripcion" text, "Estado" text, "Sistema" text, "IdUsuarioCrea" text, "FechaCrea" timestamp,
               "IdUsuarioModifica" text, "FechaModifica" timestamp) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT g.descripcion, g.estado::text, g.sistema::text, g.idusuariocrea, g.fechacrea, g.idusuariomodifica, g.fechamodifica
    FROM ventasdv_grupos g WHERE g.idgrupodescripcion = p_idgrupodescripcion;
END $$;
