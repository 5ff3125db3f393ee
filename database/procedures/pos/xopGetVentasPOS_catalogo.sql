-- The POS definitions catalog and the terminals of each definition.

-- '01' the definitions.
CREATE OR REPLACE FUNCTION xopgetventaspos_01()
RETURNS TABLE ("IdPos" integer, "Descripcion" text, "Tipo" text, "Estado" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT d.idpos, d.descripcion, d.tipo::text, d.estado::text FROM pos_definiciones d ORDER BY d.idpos
$$;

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

-- '04' the terminals of a definition.
CREATE OR REPLACE FUNCTION xopgetventaspos_04(p_idpos integer)
RETURNS TABLE ("IdEquipo" text, "Caja" text, "Estado" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT v.idequipo, coalesce(c.nombre, ''), v.estado::text
      FROM ventas_pos v LEFT JOIN cajas c ON c.idcaja = v.idcaja
     WHERE v.iddefinicion = p_idpos ORDER BY v.idequipo
$$;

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
