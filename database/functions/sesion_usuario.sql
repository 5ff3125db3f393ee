-- The user of the session stated on this connection. Every procedure that is not the login or the
-- version check calls it first; p_usuario is the user the caller sent (@USUARIO, @IdUsuario...),
-- which may be empty but never another user. Refuses (raises) without a live session of an active
-- user, or when the key comes from another address than the workstation that logged in. A session idle
-- longer than Parametros SesionInactiva (whole minutes; 12 hours without it), or past the time the limit
-- gave it at its last activity, has expired: it is ended for good, out of the caller's transaction, so
-- neither a rollback nor a longer limit set later brings it back. Times are the company's: the
-- procedures run in its time zone whatever the caller set (database/privileges.sql).
--
-- Every procedure asks for it first, an order line twice, so it reads as little as it can: the key is
-- hashed once (written inside the query, the hash was computed again for every session row the scan
-- looked at, and the scan could not use the key's index), and the idle limit is read only for a
-- session idle over a minute: the limit is whole minutes, so a session active within the last minute
-- has not expired, and that is nearly every call.
CREATE OR REPLACE FUNCTION sesion_usuario(p_usuario text DEFAULT NULL) RETURNS text
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
    v_clave bytea := sha256(convert_to(coalesce(current_setting('moravel.sesion', true), ''), 'UTF8'));
    s record;
    v_limite interval;
BEGIN
    SELECT x.idsesion, x.idusuario, x.actividad, x.vence, x.equipo INTO s
      FROM sesiones x JOIN usuarios u ON u.idusuario = x.idusuario
     WHERE x.clave = v_clave AND x.fin IS NULL AND u.activo;
    -- A connection on the server's own socket is its administrator's (the login reaches the server only
    -- over the network), who may check anything; any other address must be the workstation's.
    IF s.idsesion IS NULL OR (inet_client_addr() IS NOT NULL AND s.equipo IS DISTINCT FROM host(inet_client_addr())) THEN
        RAISE EXCEPTION 'LA SESION NO ES VALIDA O HA EXPIRADO, INGRESE DE NUEVO AL SISTEMA';
    END IF;
    IF s.actividad < localtimestamp - interval '1 minute' OR s.vence < localtimestamp THEN
        v_limite := sesion_inactiva();
        IF s.actividad < localtimestamp - v_limite OR s.vence < localtimestamp THEN
            BEGIN
                PERFORM escritura_autonoma(format('public.autonomo_sesion_vencida(%s)', s.idsesion));
            EXCEPTION WHEN lock_not_available THEN
                NULL;   -- the caller's own transaction holds the row; the next login's sweep ends it
            END;
            RAISE EXCEPTION 'LA SESION NO ES VALIDA O HA EXPIRADO, INGRESE DE NUEVO AL SISTEMA';
        END IF;
    END IF;
    IF coalesce(btrim(p_usuario), '') <> '' AND lower(btrim(p_usuario)) <> s.idusuario THEN
        RAISE EXCEPTION 'EL USUARIO NO CORRESPONDE A LA SESION';
    END IF;
    -- Activity is kept to the minute: one write a minute per session, not one per call.
    IF s.actividad < localtimestamp - interval '1 minute' THEN
        UPDATE sesiones SET actividad = localtimestamp, vence = localtimestamp + v_limite WHERE idsesion = s.idsesion;
    END IF;
    RETURN s.idusuario;
END $$;
