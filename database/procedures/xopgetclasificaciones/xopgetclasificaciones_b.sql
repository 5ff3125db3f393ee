-- One business classification.
CREATE OR REPLACE FUNCTION xopgetclasificaciones_b(p_idclasificacion integer)
RETURNS TABLE ("DESCRIPCION" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT c.descripcion FROM clasificaciones c WHERE c.idclasificacion = p_idclasificacion;
END $$;
