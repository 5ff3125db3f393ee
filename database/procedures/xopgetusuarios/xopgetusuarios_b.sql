-- Every user, for report ranges.
CREATE OR REPLACE FUNCTION xopgetusuarios_b()
RETURNS TABLE ("IDUSUARIO" text, "NOMBRE" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT u.idusuario, u.nombre FROM usuarios u ORDER BY u.nombre
$$;
