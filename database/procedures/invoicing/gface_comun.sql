-- Helpers of the GFACE registration records.

-- A value the certifier answered, as the client read it: "N/A" when it gave none.
CREATE OR REPLACE FUNCTION valor_gface(p_valor text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN p_valor IS NULL THEN 'N/A' ELSE left(p_valor, 1000) END
$$;

-- True when the answer carries an authorization to keep on the document.
CREATE OR REPLACE FUNCTION autorizacion_gface(p_cae text) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$
    SELECT btrim(coalesce(p_cae, '')) NOT IN ('', 'N/A')
$$;
