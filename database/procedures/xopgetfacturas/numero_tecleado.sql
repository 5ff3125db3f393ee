-- An invoice number as the user typed it; Null when it is not a whole number that can be one.
CREATE OR REPLACE FUNCTION numero_tecleado(p_texto text) RETURNS integer LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN btrim(coalesce(p_texto, '')) ~ '^[0-9]{1,9}$' THEN btrim(p_texto)::integer END
$$;
