-- The session stated on this connection (its id), or NULL; sesion_usuario() has checked it is alive.
CREATE OR REPLACE FUNCTION sesion_actual() RETURNS bigint LANGUAGE sql STABLE AS $$
    SELECT s.idsesion FROM sesiones s
     WHERE s.clave = sha256(convert_to(coalesce(current_setting('moravel.sesion', true), ''), 'UTF8')) AND s.fin IS NULL
$$;
