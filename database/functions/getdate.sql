-- The original statements say GetDate(); keep the name so their texts read the same.
CREATE OR REPLACE FUNCTION getdate() RETURNS timestamp LANGUAGE sql STABLE AS $$ SELECT localtimestamp $$;
