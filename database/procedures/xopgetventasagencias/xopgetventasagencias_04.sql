-- The invoice series, ticked (Chk 1) when the agency may use them.
CREATE OR REPLACE FUNCTION xopgetventasagencias_04(p_idagencia integer)
RETURNS TABLE ("Serie" text, "Descripcion" text, "Chk" integer) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT s.serie, s.descripcion,
           CASE WHEN EXISTS (SELECT 1 FROM ventasagencias_series x WHERE x.idagencia = p_idagencia AND x.serie = s.serie)
                THEN 1 ELSE 0 END
    FROM series_facturas s
    ORDER BY s.serie;
END $$;
