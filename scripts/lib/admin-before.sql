-- Run by the loader as the server's superuser, in the company's database, before the schema files
-- (psql variables db, owner, login): what only the superuser may set, and what the workstations' login
-- must not have changed for everyone.

-- dblink, for the writes that must outlive the caller's transaction (schema/600): in a schema of its
-- own that only the owner may use. Its functions are PUBLIC's by default; the login would reach any
-- host with them.
CREATE SCHEMA IF NOT EXISTS autonoma;
REVOKE ALL ON SCHEMA autonoma FROM PUBLIC;
CREATE EXTENSION IF NOT EXISTS dblink SCHEMA autonoma;
REVOKE ALL ON ALL FUNCTIONS IN SCHEMA autonoma FROM PUBLIC;
SELECT format('GRANT USAGE ON SCHEMA autonoma TO %I', :'owner') \gexec
SELECT format('GRANT EXECUTE ON FUNCTION autonoma.dblink(text, text), autonoma.dblink_exec(text, text) TO %I', :'owner') \gexec

-- No procedure keeps large objects, and the login's temporary tables would be room of its own.
SELECT format('REVOKE EXECUTE ON FUNCTION %s FROM PUBLIC', p.oid::regprocedure)
  FROM pg_proc p
 WHERE p.pronamespace = 'pg_catalog'::regnamespace AND (p.proname LIKE 'lo\_%' OR p.proname IN ('loread', 'lowrite')) \gexec
SELECT format('REVOKE TEMPORARY ON DATABASE %I FROM PUBLIC', :'db') \gexec
SELECT format('GRANT TEMPORARY ON DATABASE %I TO %I', :'db', :'owner') \gexec

-- The login may give itself settings for its later sessions (ALTER ROLE ... SET), which every
-- workstation would then inherit. It carries only the limits below, for this database; anything else is
-- reported and cleared here. (The program also states what it depends on when it connects.)
SET moravel.login = :'login';
DO $$
DECLARE
    v_login text := current_setting('moravel.login');
    v_limites text[] := ARRAY['statement_timeout=15min', 'idle_in_transaction_session_timeout=60s'];
    r record;
BEGIN
    FOR r IN SELECT coalesce(d.datname, 'every database') AS base, s.setconfig
               FROM pg_db_role_setting s LEFT JOIN pg_database d ON d.oid = s.setdatabase
              WHERE s.setrole = (SELECT oid FROM pg_roles WHERE rolname = v_login)
                AND (s.setdatabase = 0 OR d.datname = current_database())
    LOOP
        IF NOT (r.setconfig <@ v_limites AND r.setconfig @> v_limites AND r.base = current_database()) THEN
            RAISE WARNING 'the login % carried settings in %: %; cleared', v_login, r.base, array_to_string(r.setconfig, ', ');
        END IF;
    END LOOP;
    EXECUTE format('ALTER ROLE %I RESET ALL', v_login);
    EXECUTE format('ALTER ROLE %I IN DATABASE %I RESET ALL', v_login, current_database());
    EXECUTE format('ALTER ROLE %I IN DATABASE %I SET statement_timeout = %L', v_login, current_database(), '15min');
    EXECUTE format('ALTER ROLE %I IN DATABASE %I SET idle_in_transaction_session_timeout = %L', v_login, current_database(), '60s');
END $$;
