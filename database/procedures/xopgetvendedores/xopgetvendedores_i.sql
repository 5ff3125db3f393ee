-- Active sellers that can be given to a supervisor: not supervisors, not its own already.
CREATE OR REPLACE FUNCTION xopgetvendedores_i(p_idvendedor text, p_consulta text DEFAULT '')
RETURNS TABLE ("IDVENDEDOR" text, "NOMBRE" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT v.idvendedor, v.nombre FROM vendedores v
    WHERE NOT v.supervisor AND v.estado = 'A' AND v.idvendedor <> p_idvendedor
      AND NOT EXISTS (SELECT 1 FROM supervisores_vendedores s WHERE s.idsupervisor = p_idvendedor AND s.idvendedor = v.idvendedor)
      AND (coincide(v.idvendedor, p_consulta) OR coincide(v.nombre, p_consulta))
    ORDER BY v.nombre, v.idvendedor
$$;
