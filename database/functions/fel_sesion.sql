-- The login session a claim belongs to (the key this connection states; sesion_usuario() checked it).
CREATE OR REPLACE FUNCTION fel_sesion() RETURNS text LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT s.idsesion::text FROM sesiones s
                     WHERE s.clave = sha256(convert_to(current_setting('moravel.sesion', true), 'UTF8'))),
                    'conexion ' || pg_backend_pid())
$$;
