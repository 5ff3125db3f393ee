-- A password's hash as the users table keeps it: bcrypt at costo_hash_clave().
CREATE OR REPLACE FUNCTION hash_clave(p_clave text) RETURNS text LANGUAGE sql VOLATILE AS
$$ SELECT crypt(lower(p_clave), gen_salt('bf', costo_hash_clave())) $$;
