-- Rounded to cents, halves to the even cent, as the documents round their totals.
CREATE OR REPLACE FUNCTION fesv_r2(p numeric) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN abs(p * 100 - trunc(p * 100)) = 0.5
                THEN (trunc(p * 100) + CASE WHEN trunc(p * 100) % 2 = 0 THEN 0 ELSE sign(p) END) / 100
                ELSE round(p, 2) END
$$;
