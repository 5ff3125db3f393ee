-- A comma list of codes as a set of trimmed values ("" is no list: every code).
CREATE OR REPLACE FUNCTION comisiones_lista(p_lista text) RETURNS text[] LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN coalesce(trim(p_lista), '') = '' THEN NULL
                ELSE ARRAY(SELECT trim(s) FROM unnest(string_to_array(p_lista, ',')) AS s) END
$$;
