-- '05' one terminal with its audit.
CREATE OR REPLACE FUNCTION xopgetventaspos_05(p_idequipo text)
RETURNS TABLE ("Caja" text, "IdCaja" integer, "Estado" text,
               "IdUsuarioCrea" text, "FechaCrea" timestamp, "IdUsuarioModifica" text, "FechaModifica" timestamp)
LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT coalesce(c.nombre, ''), v.idcaja, v.estado::text,
           coalesce(v.idusuariocrea, ''), v.fechacrea, coalesce(v.idusuariomodifica, ''), v.fechamodifica
      FROM ventas_pos v LEFT JOIN cajas c ON c.idcaja = v.idcaja
     WHERE upper(v.idequipo) = upper(btrim(coalesce(p_idequipo, '')))
$$;
