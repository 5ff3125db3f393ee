-- The checks a contact passes before it is stored: NULL when it may be, else the refusal.
CREATE OR REPLACE FUNCTION revisar_contacto(p_nombre text, p_puesto text, p_email text, p_telefono text)
RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE
        WHEN btrim(coalesce(p_nombre, '')) = '' THEN 'EL NOMBRE DEL CONTACTO ES OBLIGATORIO'
        WHEN length(p_nombre) > 150 OR length(p_puesto) > 150 OR length(p_email) > 150 THEN
            'EL NOMBRE, EL PUESTO Y EL EMAIL NO PUEDEN TENER MAS DE 150 CARACTERES'
        WHEN length(p_telefono) > 20 THEN 'EL TELEFONO NO PUEDE TENER MAS DE 20 CARACTERES'
    END
$$;
