-- The years in which a seller has goals.
CREATE OR REPLACE FUNCTION xopgetvendedores_01(p_idvendedor text)
RETURNS TABLE ("Año" integer) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT DISTINCT m.anio FROM vendedores_metas m WHERE m.idvendedor = p_idvendedor ORDER BY m.anio
$$;
