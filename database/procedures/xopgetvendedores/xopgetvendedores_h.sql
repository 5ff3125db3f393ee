-- The sellers of a supervisor.
CREATE OR REPLACE FUNCTION xopgetvendedores_h(p_idvendedor text)
RETURNS TABLE ("IDVENDEDOR" text, "NOMBRE" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT v.idvendedor, v.nombre
    FROM supervisores_vendedores s JOIN vendedores v ON v.idvendedor = s.idvendedor
    WHERE s.idsupervisor = p_idvendedor
    ORDER BY v.nombre, v.idvendedor
$$;
