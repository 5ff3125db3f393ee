-- An address's two lines as one text: trailing blanks of each removed, one space between them (none
-- after the first when the second is empty).
CREATE OR REPLACE FUNCTION direccion_unida(p_linea1 text, p_linea2 text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT rtrim(coalesce(p_linea1, '')) || CASE WHEN rtrim(coalesce(p_linea2, '')) = '' THEN '' ELSE ' ' || rtrim(p_linea2) END
$$;
