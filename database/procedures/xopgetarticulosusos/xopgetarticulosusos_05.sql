CREATE OR REPLACE FUNCTION xopgetarticulosusos_05(p_idpresentacion integer)
RETURNS TABLE ("UsoArticulo" text, "Detalle" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT u.usoarticulo, u.detalle FROM articulos_usos u WHERE u.idpresentacion = p_idpresentacion
    ORDER BY u.orden, u.idtabla
$$;
