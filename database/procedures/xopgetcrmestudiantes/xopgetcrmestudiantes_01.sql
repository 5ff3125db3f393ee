-- University students found by name.
CREATE OR REPLACE FUNCTION xopgetcrmestudiantes_01(p_consulta text)
RETURNS TABLE ("IdEstudiante" integer, "Nombre" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT e.idestudiante, e.nombre FROM crm_estudiantes e WHERE coincide(e.nombre, p_consulta) ORDER BY e.nombre, e.idestudiante
$$;
