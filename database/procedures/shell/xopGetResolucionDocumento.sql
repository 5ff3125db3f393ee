-- The fiscal resolutions of a series whose number range holds the number, oldest first (the client
-- prints the last one).
CREATE OR REPLACE FUNCTION xopgetresoluciondocumento(p_serie text, p_numero bigint)
RETURNS TABLE ("Resolucion" text, "Del" integer, "Al" integer, "Fecha" date) LANGUAGE sql STABLE AS $$
    SELECT r.resolucion, r.del, r.al, r.fecha
    FROM series_facturas_resoluciones r
    WHERE r.serie = p_serie AND p_numero BETWEEN r.del AND r.al
    ORDER BY r.idresolucion
$$;
