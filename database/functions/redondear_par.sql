-- Rounding to p_decimales with ties to the even neighbour, as base::Decimal rounds on the client.
CREATE OR REPLACE FUNCTION redondear_par(p_valor numeric, p_decimales integer) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN abs(p_valor * 10::numeric ^ p_decimales - trunc(p_valor * 10::numeric ^ p_decimales)) = 0.5
                THEN round(2 * round(p_valor * 10::numeric ^ p_decimales / 2) / 10::numeric ^ p_decimales, p_decimales)
                ELSE round(p_valor, p_decimales) END
$$;
