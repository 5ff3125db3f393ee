-- The session a claim belongs to: the program's login session stated on this connection (one for all
-- the connections of a workstation's pool).
CREATE OR REPLACE FUNCTION fesv_sesion() RETURNS text LANGUAGE sql STABLE AS $$
    SELECT s.idsesion::text FROM sesiones s
     WHERE s.clave = sha256(convert_to(coalesce(current_setting('moravel.sesion', true), ''), 'UTF8')) AND s.fin IS NULL
$$;
