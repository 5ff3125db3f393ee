-- The invoice series, found by series or description (the list window sends "%" + text + "%").
CREATE OR REPLACE FUNCTION xopgetseriesfacturas_01(p_consulta text DEFAULT '')
RETURNS TABLE ("Serie" text, "Descripcion" text, "Estado" text, "Tipo" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT s.serie, s.descripcion, s.estado::text, s.tipo::text FROM series_facturas s
    WHERE coincide(s.serie, p_consulta) OR coincide(s.descripcion, p_consulta)
    ORDER BY s.serie;
END $$;
