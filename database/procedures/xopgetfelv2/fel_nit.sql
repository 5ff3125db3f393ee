-- A tax id as the documents carry it: capitals and digits only, "C/F" as "CF".
CREATE OR REPLACE FUNCTION fel_nit(p_nit text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT upper(regexp_replace(coalesce(p_nit, ''), '[^0-9A-Za-z]', '', 'g'))
$$;
