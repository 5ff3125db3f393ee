-- The checks a transport firm passes before it is stored: NULL when it may be, else the refusal.
CREATE OR REPLACE FUNCTION revisar_transporte(p_nombre text, p_direccion text, p_telefono text, p_contacto text)
RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE
        WHEN btrim(coalesce(p_nombre, '')) = '' THEN 'EL NOMBRE ES OBLIGATORIO'
        WHEN length(p_nombre) > 100 THEN 'EL NOMBRE NO PUEDE TENER MAS DE 100 CARACTERES'
        WHEN length(p_direccion) > 100 THEN 'LA DIRECCION NO PUEDE TENER MAS DE 100 CARACTERES'
        WHEN length(p_telefono) > 50 THEN 'EL TELEFONO NO PUEDE TENER MAS DE 50 CARACTERES'
        WHEN length(p_contacto) > 100 THEN 'EL CONTACTO NO PUEDE TENER MAS DE 100 CARACTERES'
    END
$$;
