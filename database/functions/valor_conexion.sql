-- A value of a libpq connection string, quoted.
CREATE OR REPLACE FUNCTION valor_conexion(p_valor text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT '''' || replace(replace(p_valor, '\', '\\'), '''', '\''') || ''''
$$;
