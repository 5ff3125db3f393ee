-- Supervisors found by code or name.
CREATE OR REPLACE FUNCTION xopgetvendedores_f(p_consulta text DEFAULT '')
RETURNS TABLE ("IDVENDEDOR" text, "NOMBRE" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT v.idvendedor, v.nombre FROM vendedores v
    WHERE v.supervisor AND (coincide(v.idvendedor, p_consulta) OR coincide(v.nombre, p_consulta))
    ORDER BY v.nombre, v.idvendedor
$$;
