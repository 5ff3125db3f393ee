-- The positions that can run an agency (types 2 and 3).
CREATE OR REPLACE FUNCTION xopgetventasagencias_11()
RETURNS TABLE ("IdPlazaAgencia" integer, "Nombre" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT p.idplazaagencia, p.nombre FROM ventasagencias_plazas p WHERE p.tipo IN (2, 3) ORDER BY p.nombre;
END $$;
