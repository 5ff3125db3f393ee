-- A company setting, '' when missing.
CREATE OR REPLACE FUNCTION fesv_parametro(p_parametro text) RETURNS text LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT btrim(valor) FROM parametros WHERE parametro = p_parametro), '')
$$;
