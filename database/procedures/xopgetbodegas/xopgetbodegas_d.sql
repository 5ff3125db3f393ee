-- Active warehouses.
CREATE OR REPLACE FUNCTION xopgetbodegas_d()
RETURNS TABLE ("IdBodega" text, "Nombre" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT b.idbodega, b.nombre FROM bodegas b WHERE b.estado = 'A' ORDER BY b.idbodega
$$;
