-- The rule a classification's description must keep, or NULL.
CREATE OR REPLACE FUNCTION revisar_clasificacion(p_descripcion text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN length(coalesce(p_descripcion, '')) <= 3 THEN 'INGRESE UNA DESCRIPCION VALIDA' END
$$;
