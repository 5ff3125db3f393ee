-- A value the certifier answered, as the client read it: "N/A" when it gave none.
CREATE OR REPLACE FUNCTION valor_gface(p_valor text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN p_valor IS NULL THEN 'N/A' ELSE left(p_valor, 1000) END
$$;
