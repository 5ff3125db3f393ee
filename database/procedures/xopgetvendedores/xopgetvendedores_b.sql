-- Sellers found by code or name: the active ones for the seller look-ups; the seller catalog asks for
-- the inactive ones too (@Inactivos 1), so a seller made inactive can be found and made active again.
CREATE OR REPLACE FUNCTION xopgetvendedores_b(p_consulta text DEFAULT '', p_inactivos integer DEFAULT 0)
RETURNS TABLE ("IdVendedor" text, "Nombre" text, "Estado" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT v.idvendedor, v.nombre, v.estado::text
    FROM vendedores v
    WHERE (v.estado = 'A' OR p_inactivos = 1) AND (coincide(v.idvendedor, p_consulta) OR coincide(v.nombre, p_consulta))
    ORDER BY v.nombre, v.idvendedor
$$;
