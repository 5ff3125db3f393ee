CREATE OR REPLACE FUNCTION xopgetfamilias_c(p_consulta text)
RETURNS TABLE ("IDFAMILIA" integer, "DESCRIPCION" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT f.idfamilia, f.descripcion FROM familias f
    WHERE coincide(f.idfamilia::text, p_consulta) OR coincide(f.descripcion, p_consulta)
    ORDER BY f.idfamilia
$$;
