-- The periods of a minimum and maximum suggestion: weeks ('S', of seven days from the first day, the
-- last one perhaps shorter) or calendar months ('M') the range touches. Both days count.
CREATE OR REPLACE FUNCTION periodos_maxmin(p_inicial date, p_final date, p_tipo text) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE
        WHEN p_inicial IS NULL OR p_final IS NULL OR p_final < p_inicial THEN 0
        WHEN upper(p_tipo) = 'M' THEN (extract(year FROM p_final)::integer * 12 + extract(month FROM p_final)::integer)
                                     - (extract(year FROM p_inicial)::integer * 12 + extract(month FROM p_inicial)::integer) + 1
        ELSE ((p_final - p_inicial) / 7) + 1
    END
$$;
