-- A coordinate as the agency form takes it: empty, or a decimal number with an optional sign.
CREATE OR REPLACE FUNCTION coordenada_valida(p_valor text) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$
    SELECT coalesce(btrim(p_valor), '') = '' OR btrim(p_valor) ~ '^[+-]?([0-9]+(\.[0-9]*)?|\.[0-9]+)$'
$$;
