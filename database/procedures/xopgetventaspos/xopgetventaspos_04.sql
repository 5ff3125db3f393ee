-- '04' the terminals of a definition.
CREATE OR REPLACE FUNCTION xopgetventaspos_04(p_idpos integer)
RETURNS TABLE ("IdEquipo" text, "Caja" text, "Estado" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT v.idequipo, coalesce(c.nombre, ''), v.estado::text
      FROM ventas_pos v LEFT JOIN cajas c ON c.idcaja = v.idcaja
     WHERE v.iddefinicion = p_idpos ORDER BY v.idequipo
$$;
