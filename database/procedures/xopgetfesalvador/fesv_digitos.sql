CREATE OR REPLACE FUNCTION fesv_digitos(p_texto text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT regexp_replace(coalesce(p_texto, ''), '[^0-9]', '', 'g')
$$;
