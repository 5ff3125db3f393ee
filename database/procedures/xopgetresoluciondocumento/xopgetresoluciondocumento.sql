-- The fiscal resolutions of a series whose number range holds the number, oldest first (the client
-- prints the last one).
CREATE OR REPLACE FUNCTION xopgetresoluciondocumento(p_serie text, p_numero bigint)
RETURNS TABLE ("Resolucion" text, "Del" integer, "Al" integer, "Fecha" date) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT r.resolucion, r.correlativoinicial, r.correlativofinal, r.fecha
    FROM documentosresoluciones r
    WHERE r.serie = p_serie AND p_numero BETWEEN r.correlativoinicial AND r.correlativofinal
    ORDER BY r.idresolucion
$$;
