-- A session found expired is ended for good, on a connection of its own: the refusal that follows rolls
-- back the caller's transaction, and a later, longer idle limit must not bring the session back.
CREATE OR REPLACE FUNCTION autonomo_sesion_vencida(p_idsesion bigint) RETURNS text LANGUAGE plpgsql
SET lock_timeout = '2s' AS $$
BEGIN
    UPDATE sesiones SET fin = localtimestamp WHERE idsesion = p_idsesion AND fin IS NULL;
    RETURN '';
END $$;
