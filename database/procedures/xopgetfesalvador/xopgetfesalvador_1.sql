-- El Salvador economic activities.
CREATE OR REPLACE FUNCTION xopgetfesalvador_1(p_consulta text)
RETURNS TABLE ("Codigo" text, "Actividad" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT a.idactividad, a.actividad FROM fesv_actividades a
    WHERE coincide(a.idactividad, p_consulta) OR coincide(a.actividad, p_consulta)
    ORDER BY a.idactividad
$$;
