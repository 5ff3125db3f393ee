-- The bcrypt cost a stored hash was made with (0 for anything else).
CREATE OR REPLACE FUNCTION costo_clave(p_hash text) RETURNS integer LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN p_hash ~ '^\$2[abxy]?\$[0-9]{2}\$' THEN substr(p_hash, strpos(substr(p_hash, 2), '$') + 2, 2)::integer ELSE 0 END
$$;
