-- Users with access to an invoice series.
CREATE OR REPLACE FUNCTION xopgetseriesfacturas_02(p_serie text)
RETURNS TABLE ("IDUSUARIO" text, "NOMBRE" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT u.idusuario, u.nombre FROM series_facturas_usuarios a JOIN usuarios u ON u.idusuario = a.idusuario
    WHERE a.serie = p_serie ORDER BY u.nombre
$$;
