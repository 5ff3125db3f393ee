-- The refusal of a menu right, naming the option.
CREATE OR REPLACE FUNCTION texto_sin_acceso(p_opcion text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT 'NO POSEE ACCESO A ESTA OPCION [' || p_opcion || '], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA'
$$;
