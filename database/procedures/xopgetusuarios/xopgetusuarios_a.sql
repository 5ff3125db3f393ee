-- A user by login id, exactly as typed. Never answers the password hash.
CREATE OR REPLACE FUNCTION xopgetusuarios_a(p_idusuario text)
RETURNS TABLE ("IDUSUARIO" text, "NOMBRE" text, "ACTIVO" boolean) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT u.idusuario, u.nombre, u.activo
    FROM usuarios u
    WHERE u.idusuario = p_idusuario
$$;
