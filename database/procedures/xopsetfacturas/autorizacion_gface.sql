-- True when the answer carries an authorization to keep on the document.
CREATE OR REPLACE FUNCTION autorizacion_gface(p_cae text) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$
    SELECT btrim(coalesce(p_cae, '')) NOT IN ('', 'N/A')
$$;
