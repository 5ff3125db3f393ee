CREATE OR REPLACE FUNCTION xopgetmedidas_a(p_consulta text)
RETURNS TABLE ("IDMEDIDA" text, "DESCRIPCION" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT m.idmedida, m.descripcion FROM medidas m
    WHERE coincide(m.idmedida, p_consulta) OR coincide(m.descripcion, p_consulta)
    ORDER BY m.descripcion, m.idmedida
$$;
