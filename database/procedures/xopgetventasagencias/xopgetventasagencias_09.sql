-- The positions that can supervise a region (type 1).
CREATE OR REPLACE FUNCTION xopgetventasagencias_09()
RETURNS TABLE ("IdPlazaAgencia" integer, "Nombre" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT p.idplazaagencia, p.nombre FROM ventasagencias_plazas p WHERE p.tipo = 1 ORDER BY p.nombre;
END $$;
