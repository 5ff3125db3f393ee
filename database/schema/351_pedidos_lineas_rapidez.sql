-- The order line's cost on the server: every procedure asks for its session first, and an order line
-- asks twice (its prices, then its save).

-- The session's key is hashed once. Written inside the query, the hash (and the setting it hashes) was
-- computed again for every session row the scan looked at, and the scan could not use the key's index.
CREATE OR REPLACE FUNCTION sesion_usuario(p_usuario text DEFAULT NULL) RETURNS text
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
    v_clave bytea := sha256(convert_to(coalesce(current_setting('moravel.sesion', true), ''), 'UTF8'));
    v_idsesion bigint;
    v_usuario text;
    v_actividad timestamp;
    v_limite interval;
BEGIN
    SELECT s.idsesion, s.idusuario, s.actividad,
           make_interval(mins => coalesce((SELECT btrim(p.valor)::integer FROM parametros p
                                            WHERE p.parametro = 'SesionInactiva' AND btrim(p.valor) ~ '^[0-9]{1,6}$'
                                              AND btrim(p.valor)::integer > 0), 720))
      INTO v_idsesion, v_usuario, v_actividad, v_limite
      FROM sesiones s JOIN usuarios u ON u.idusuario = s.idusuario
     WHERE s.clave = v_clave AND s.fin IS NULL AND u.activo;
    IF v_idsesion IS NULL OR v_actividad < localtimestamp - v_limite THEN
        RAISE EXCEPTION 'LA SESION NO ES VALIDA O HA EXPIRADO, INGRESE DE NUEVO AL SISTEMA';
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
