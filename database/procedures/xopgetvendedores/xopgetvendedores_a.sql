-- Every seller, for report ranges.
CREATE OR REPLACE FUNCTION xopgetvendedores_a()
RETURNS TABLE ("IDVENDEDOR" text, "NOMBRE" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT v.idvendedor, v.nombre FROM vendedores v ORDER BY v.idvendedor
$$;
