-- The families a search finds by code or description, for the price audit's picker.
CREATE OR REPLACE FUNCTION xopgetfamilias_06(p_consulta text DEFAULT '%%')
RETURNS TABLE ("IdFamilia" integer, "Descripcion" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT f.idfamilia, f.descripcion FROM familias f
     WHERE f.idfamilia::text LIKE coalesce(p_consulta, '') OR upper(f.descripcion) LIKE upper(coalesce(p_consulta, ''))
     ORDER BY f.idfamilia;
END $$;
