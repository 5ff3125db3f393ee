-- The Honduras resolutions of a series and kind, newest range first.
CREATE OR REPLACE FUNCTION xopgetseriesfacturas_15(p_serie text, p_tipo text DEFAULT 'F')
RETURNS TABLE ("IdResolucionHN" integer, "Inicial" integer, "Final" integer, "FechaInicial" date, "FechaFinal" date,
               "Estado" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT r.idresolucionhn, r.inicial, r.final, r.fechainicial, r.fechafinal,
           CASE r.estado WHEN '1' THEN 'Activa' ELSE 'Inactiva' END
    FROM series_facturas_resoluciones r
    WHERE r.serie = p_serie AND r.tipo = coalesce(nullif(p_tipo, ''), 'F')
    ORDER BY r.inicial DESC, r.idresolucionhn DESC;
END $$;
