-- Active users that are not back-office users yet.
CREATE OR REPLACE FUNCTION xopgetvendedores_07()
RETURNS TABLE ("IdUsuario" text, "Nombre" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT u.idusuario, u.nombre
    FROM usuarios u
    WHERE u.activo AND NOT EXISTS (SELECT 1 FROM backoffice b WHERE b.idbo = u.idusuario)
    ORDER BY u.nombre
$$;
