-- Every supervisor, by name.
CREATE OR REPLACE FUNCTION xopgetvendedores_e()
RETURNS TABLE ("IDVENDEDOR" text, "NOMBRE" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT v.idvendedor, v.nombre FROM vendedores v WHERE v.supervisor ORDER BY v.nombre, v.idvendedor
$$;
