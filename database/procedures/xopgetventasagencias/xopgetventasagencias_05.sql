-- The active agencies (stores), for a choice list.
CREATE OR REPLACE FUNCTION xopgetventasagencias_05()
RETURNS TABLE ("IdAgencia" integer, "Nombre" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT a.idagencia, a.nombre FROM ventasagencias a WHERE a.estado = 'A' ORDER BY a.nombre;
END $$;
