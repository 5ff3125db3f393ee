-- The sales-description groups whose description holds the text.
CREATE OR REPLACE FUNCTION xopgetventasdv_01(p_consulta text DEFAULT '')
RETURNS TABLE ("IdGrupoDescripcion" integer, "Sistema" text, "Descripcion" text, "ESTADO" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT g.idgrupodescripcion, g.sistema::text, g.descripcion, g.estado::text
    FROM ventasdv_grupos g WHERE coincide(g.descripcion, p_consulta)
    ORDER BY g.idgrupodescripcion;
END $$;
