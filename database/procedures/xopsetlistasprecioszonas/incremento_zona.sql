-- A percentage typed by the user as the fraction stored, or null when it is no increment (0 or less,
-- or too large for the column).
CREATE OR REPLACE FUNCTION incremento_zona(p_porcentaje numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN p_porcentaje > 0 AND p_porcentaje < 100000 THEN round(p_porcentaje / 100, 6) END
$$;
