-- Every business classification.
CREATE OR REPLACE FUNCTION xopgetclasificaciones_a()
RETURNS TABLE ("IDCLASIFICACION" integer, "DESCRIPCION" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT c.idclasificacion, c.descripcion FROM clasificaciones c ORDER BY c.idclasificacion;
END $$;
