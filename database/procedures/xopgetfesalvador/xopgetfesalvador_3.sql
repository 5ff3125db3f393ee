-- El Salvador department and municipality codes.
CREATE OR REPLACE FUNCTION xopgetfesalvador_3(p_consulta text)
RETURNS TABLE ("PostalCode" text, "Region1Name" text, "Locality" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT m.codigopostal, m.departamento, m.municipio FROM fesv_municipios m
    WHERE coincide(m.codigopostal, p_consulta) OR coincide(m.departamento, p_consulta) OR coincide(m.municipio, p_consulta)
    ORDER BY m.codigopostal
$$;
