-- Active users without access to an invoice series yet.
CREATE OR REPLACE FUNCTION xopgetseriesfacturas_03(p_serie text)
RETURNS TABLE ("IdUsuario" text, "Nombre" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT u.idusuario, u.nombre FROM usuarios u
    WHERE u.activo AND NOT EXISTS (SELECT 1 FROM series_facturas_usuarios a WHERE a.serie = p_serie AND a.idusuario = u.idusuario)
    ORDER BY u.nombre
$$;
