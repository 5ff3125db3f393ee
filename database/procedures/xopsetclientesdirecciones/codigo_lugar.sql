-- A place's code as the address boxes send it: without blanks, NULL for none.
CREATE OR REPLACE FUNCTION codigo_lugar(p_codigo text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT nullif(btrim(coalesce(p_codigo, '')), '')
$$;
