-- Every agency, for the agency catalog.
CREATE OR REPLACE FUNCTION xopgetventasagencias_03()
RETURNS TABLE ("IdAgencia" integer, "Nombre" text, "Estado" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT a.idagencia, a.nombre, a.estado::text FROM ventasagencias a ORDER BY a.idagencia;
END $$;
