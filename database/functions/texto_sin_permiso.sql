-- The refusal of a right, in the words the program shows for it.
CREATE OR REPLACE FUNCTION texto_sin_permiso(p_codigo text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT 'NO POSEE ACCESO A ESTA OPCION [' || p_codigo || '], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA'
$$;
