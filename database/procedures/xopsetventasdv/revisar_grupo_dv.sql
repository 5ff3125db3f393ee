-- The rules a sales-description group's values keep: the first broken, or NULL.
CREATE OR REPLACE FUNCTION revisar_grupo_dv(p_descripcion text, p_estado text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN length(btrim(coalesce(p_descripcion, ''))) <= 3 THEN 'La descripcion es obligatoria'
                WHEN length(p_descripcion) > 50 THEN 'LA DESCRIPCION ADMITE 50 CARACTERES COMO MAXIMO'
                WHEN coalesce(p_estado, '') NOT IN ('A', 'I') THEN 'EL ESTADO DEBE SER A O I' END
$$;
