-- Hash a password as the users table keeps it: bcrypt at the cost below. A hash of a lower cost is
-- replaced at the user's next right login.
CREATE OR REPLACE FUNCTION costo_hash_clave() RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT 11 $$;
