-- A seller's goals of one year, by month.
CREATE OR REPLACE FUNCTION xopgetvendedores_02("p_año" integer, p_idvendedor text)
RETURNS TABLE ("IdMeta" integer, "Mes" text, "Meta" numeric, "Tabla" text, "IdUsuarioCrea" text, "FechaCrea" timestamp,
               "Estado" text)
LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT m.idmeta, s.largoesp, m.meta, m.tabla, m.idusuario, m.fecha, m.estado::text
    FROM vendedores_metas m JOIN meses s ON s.idmes = m.mes
    WHERE m.idvendedor = p_idvendedor AND m.anio = "p_año"
    ORDER BY m.mes
$$;
