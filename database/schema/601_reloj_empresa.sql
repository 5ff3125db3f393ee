-- The company's time zone: every procedure runs in it (database/privileges.sql), so the dates it stores
-- and the session times it compares are the server's, whatever time zone the calling session set. It
-- starts as the zone the server was already giving every session.
DO $$
BEGIN
    EXECUTE format('ALTER TABLE sysdata ADD COLUMN zonahoraria text NOT NULL DEFAULT %L', current_setting('TimeZone'));
END $$;

-- When a session expires if nothing happens before: its last activity plus the idle limit in force then.
-- A later, longer limit does not bring an expired session back.
ALTER TABLE sesiones ADD COLUMN vence timestamp;
