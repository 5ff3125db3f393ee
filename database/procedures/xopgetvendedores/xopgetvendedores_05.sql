-- Every seller, for the commission report's check-list.
CREATE OR REPLACE FUNCTION xopgetvendedores_05()
RETURNS TABLE ("IdVendedor" text, "Nombre" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT v.idvendedor, v.nombre FROM vendedores v ORDER BY v.idvendedor
$$;
