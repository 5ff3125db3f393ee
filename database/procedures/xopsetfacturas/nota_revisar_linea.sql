-- A line as the table can keep it: '' or the refusal.
CREATE OR REPLACE FUNCTION nota_revisar_linea(p_cantidad numeric, p_descripcion text, p_valor numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE
        WHEN btrim(coalesce(p_descripcion, '')) = '' THEN 'La descripcion es Obligatoria'
        WHEN length(p_descripcion) > 100 THEN 'LA DESCRIPCION NO PUEDE PASAR DE 100 CARACTERES'
        WHEN p_cantidad IS NULL OR p_cantidad <= 0 THEN 'LA CANTIDAD DEBE SER MAYOR QUE CERO'
        WHEN p_cantidad >= 1e10 THEN 'LA CANTIDAD ES DEMASIADO GRANDE'
        WHEN p_valor IS NULL OR p_valor < 0 THEN 'EL VALOR NO PUEDE SER NEGATIVO'
        WHEN p_valor >= 1e12 THEN 'EL VALOR ES DEMASIADO GRANDE'
        ELSE '' END
$$;
