-- Active users: the candidates a right may be granted to.
CREATE OR REPLACE FUNCTION xopgetusuarios_c()
RETURNS TABLE ("IdUsuario" text, "Nombre" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT u.idusuario, u.nombre FROM usuarios u WHERE u.activo ORDER BY u.nombre
$$;
