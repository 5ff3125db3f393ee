-- One staff position.
CREATE OR REPLACE FUNCTION xopgetventasagencias_07(p_idplazaagencia integer)
RETURNS TABLE ("IdPlazaAgencia" integer, "Nombre" text, "Tipo" integer, "TipoD" text, "IdUsuarioCrea" text,
               "FechaCrea" timestamp, "IdUsuarioModifica" text, "FechaModifica" timestamp) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT p.idplazaagencia, p.nombre, p.tipo::integer, tipo_plaza(p.tipo), p.idusuariocrea, p.fechacrea,
           p.idusuariomodifica, p.fechamodifica
    FROM ventasagencias_plazas p WHERE p.idplazaagencia = p_idplazaagencia;
END $$;
