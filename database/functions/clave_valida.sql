-- Whether a password (as the login box sends it) matches a stored hash.
CREATE OR REPLACE FUNCTION clave_valida(p_hash text, p_clave text) RETURNS boolean LANGUAGE sql STABLE AS
$$ SELECT p_hash IS NOT NULL AND p_hash = crypt(lower(coalesce(p_clave, '')), p_hash) $$;
