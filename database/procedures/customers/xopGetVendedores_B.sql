-- Sellers found by code or name, active and inactive, for the seller catalog and the seller look-ups.
CREATE OR REPLACE FUNCTION xopgetvendedores_b(p_consulta text DEFAULT '')
RETURNS TABLE ("IdVendedor" text, "Nombre" text, "Estado" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT v.idvendedor, v.nombre, v.estado::text
    FROM vendedores v
    WHERE coincide(v.idvendedor, p_consulta) OR coincide(v.nombre, p_consulta)
    ORDER BY v.nombre, v.idvendedor
$$;
