-- What an unknown login id's password is checked against: a bcrypt hash of the cost real hashes have,
-- which no password matches, so an unknown id takes as long to refuse as a known one.
CREATE OR REPLACE FUNCTION clave_ficticia() RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT '$2a$' || lpad(costo_hash_clave()::text, 2, '0') || '$Mv7nQo4uCw0pXh2YbT9kZeJ3r1Ls5dGaFiN8qVoEtWmUyHxBcKjP6'
$$;
