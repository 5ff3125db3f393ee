-- '03' one definition with its audit.
CREATE OR REPLACE FUNCTION xopgetventaspos_03(p_idpos integer)
RETURNS TABLE ("Descripcion" text, "Tipo" text, "Aumento" numeric, "Estado" text, "Negativos" text,
               "IdUsuarioCrea" text, "FechaCrea" timestamp, "IdUsuarioModifica" text, "FechaModifica" timestamp)
LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT d.descripcion, d.tipo::text, d.aumento, d.estado::text, d.negativos::text,
           coalesce(d.idusuariocrea, ''), d.fechacrea, coalesce(d.idusuariomodifica, ''), d.fechamodifica
      FROM pos_definiciones d WHERE d.idpos = p_idpos
$$;
