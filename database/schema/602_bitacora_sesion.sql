-- The session that logged each exchange with a certifier: an outcome is stored only by the session that
-- logged its request as sent.
ALTER TABLE edocs_bitacora ADD COLUMN idsesion bigint;
