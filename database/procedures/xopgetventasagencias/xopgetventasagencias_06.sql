-- Every staff position, with the name of its type.
CREATE OR REPLACE FUNCTION xopgetventasagencias_06()
RETURNS TABLE ("IdPlazaAgencia" integer, "Nombre" text, "Tipo" integer, "TipoD" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT p.idplazaagencia, p.nombre, p.tipo::integer, tipo_plaza(p.tipo)
    FROM ventasagencias_plazas p ORDER BY p.idplazaagencia;
END $$;
