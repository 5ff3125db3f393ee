-- The user of the session stated on this connection. Every procedure that is not the login or the
-- version check calls it first; p_usuario is the user the caller sent (@USUARIO, @IdUsuario...),
-- which may be empty but never another user. Refuses (raises) without a live session of an active
-- user. A session idle longer than Parametros SesionInactiva (whole minutes; 12 hours without it)
-- has expired.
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
    v_idsesion bigint;
    v_usuario text;
    v_actividad timestamp;
BEGIN
    SELECT s.idsesion, s.idusuario, s.actividad INTO v_idsesion, v_usuario, v_actividad
      FROM sesiones s JOIN usuarios u ON u.idusuario = s.idusuario
     WHERE s.clave = v_clave AND s.fin IS NULL AND u.activo;
    IF v_idsesion IS NULL THEN
        RAISE EXCEPTION 'LA SESION NO ES VALIDA O HA EXPIRADO, INGRESE DE NUEVO AL SISTEMA';
    END IF;
    IF v_actividad < localtimestamp - interval '1 minute' THEN
        IF v_actividad < localtimestamp
                         - make_interval(mins => coalesce((SELECT btrim(p.valor)::integer FROM parametros p
                                                            WHERE p.parametro = 'SesionInactiva' AND btrim(p.valor) ~ '^[0-9]{1,6}$'
                                                              AND btrim(p.valor)::integer > 0), 720)) THEN
            RAISE EXCEPTION 'LA SESION NO ES VALIDA O HA EXPIRADO, INGRESE DE NUEVO AL SISTEMA';
        END IF;
    END IF;
    IF coalesce(btrim(p_usuario), '') <> '' AND lower(btrim(p_usuario)) <> v_usuario THEN
        RAISE EXCEPTION 'EL USUARIO NO CORRESPONDE A LA SESION';
    END IF;
    -- Activity is kept to the minute: one write a minute per session, not one per call.
    IF v_actividad < localtimestamp - interval '1 minute' THEN
        UPDATE sesiones SET actividad = localtimestamp WHERE idsesion = v_idsesion;
    END IF;
    RETURN v_usuario;
END $$;
