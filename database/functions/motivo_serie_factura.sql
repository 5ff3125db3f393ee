-- Why tomar_numero_factura() gave no number, in the words a refusal shows.
CREATE OR REPLACE FUNCTION motivo_serie_factura(p_serie text) RETURNS text LANGUAGE sql STABLE AS $$
    SELECT CASE
        WHEN s.serie IS NULL THEN 'LA SERIE ' || coalesce(p_serie, '') || ' NO EXISTE'
        WHEN s.estado <> 'A' THEN 'LA SERIE ' || s.serie || ' NO ESTA ACTIVA'
        ELSE 'LA SERIE ' || s.serie || ' AGOTO SU RANGO AUTORIZADO (' || coalesce(s.hncorrelativoinicial, 1) || ' AL '
             || s.hncorrelativofinal || ')' END
    FROM (SELECT 1) AS uno LEFT JOIN series_facturas s ON s.serie = p_serie
$$;
