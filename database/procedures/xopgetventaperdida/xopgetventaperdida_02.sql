-- The lost-sale reasons.
CREATE OR REPLACE FUNCTION xopgetventaperdida_02()
RETURNS TABLE ("IdMotivoVP" integer, "MotivoVP" text, "IdUsuarioCrea" text, "FechaCrea" timestamp,
               "IdUsuarioModifica" text, "FechaModifica" timestamp) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT m.idmotivovp, m.motivovp, m.idusuariocrea, m.fechacrea, m.idusuariomodifica, m.fechamodifica
    FROM motivos_ventaperdida m ORDER BY m.motivovp;
END $$;
