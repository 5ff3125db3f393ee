-- The login check: the password as the login box sends it, against the stored salted hash. A right
-- password opens a session: its key (Sesion) goes to the client, which states it on every connection;
-- only its hash is kept, with the workstation's address the key is good from. An unknown user and a wrong
-- password get the same answer after the same work (an unknown id is checked against a hash of the same
-- cost), so the box does not tell which users exist. Each attempt of a login id is counted before the
-- check and out of the caller's transaction (autonomo_ingreso_intento): consecutive failures make the
-- next attempt wait half a second more, 5 s at most, and a right password clears them. Attempts of one
-- id queue in time; one stuck behind a lock, or behind more than 5 s of queued attempts, is told to try
-- again. The last login is stamped by the session load that follows (xopSetUltimoIngreso).
CREATE OR REPLACE FUNCTION xopgetusuarios_03(p_idusuario text, p_contrasena text, p_modulo text DEFAULT NULL)
RETURNS TABLE ("Error" text, "Usuario" text, "ResetPassword" integer, "Sesion" text) LANGUAGE plpgsql AS $$
DECLARE
    v_id text := coalesce(p_idusuario, '');
    v_usuario usuarios%ROWTYPE;
    v_espera text;
    v_clave text;
    v_limite interval := sesion_inactiva();
BEGIN
    IF length(v_id) > 64 THEN
        RETURN QUERY SELECT 'Usuario o contraseña incorrectos'::text, ''::text, 0, NULL::text;
        RETURN;
    END IF;
    BEGIN
        v_espera := escritura_autonoma(format('public.autonomo_ingreso_intento(%L)', v_id));
    EXCEPTION WHEN lock_not_available THEN
        v_espera := '';
    END;
    IF v_espera = '' THEN
        RETURN QUERY SELECT 'Hay otro ingreso en curso con este usuario, intente de nuevo en unos segundos'::text, ''::text, 0, NULL::text;
        RETURN;
    END IF;
    IF v_espera::numeric > 0 THEN
        PERFORM pg_sleep(v_espera::numeric);
    END IF;

    SELECT * INTO v_usuario FROM usuarios WHERE idusuario = v_id;
    IF NOT clave_valida(coalesce(v_usuario.clave, clave_ficticia()), p_contrasena) OR v_usuario.idusuario IS NULL THEN
        RETURN QUERY SELECT 'Usuario o contraseña incorrectos'::text, ''::text, 0, NULL::text;
        RETURN;
    END IF;
    PERFORM escritura_autonoma(format('public.autonomo_ingreso_correcto(%L)', v_id));

    IF NOT v_usuario.activo THEN
        RETURN QUERY SELECT 'El usuario ' || v_usuario.idusuario || ' esta inactivo, consulte con el administrador del sistema',
                            ''::text, 0, NULL::text;
        RETURN;
    END IF;
    IF costo_clave(v_usuario.clave) < costo_hash_clave() THEN
        UPDATE usuarios SET clave = hash_clave(p_contrasena) WHERE idusuario = v_id;
    END IF;

    v_clave := encode(gen_random_bytes(32), 'hex');
    INSERT INTO sesiones (clave, idusuario, equipo, modulo, vence)
    VALUES (sha256(convert_to(v_clave, 'UTF8')), v_id, host(inet_client_addr()), p_modulo, localtimestamp + v_limite);
    -- Sessions whose time ran out are ended; ended ones, and any idle for a month, are forgotten.
    UPDATE sesiones SET fin = localtimestamp
     WHERE fin IS NULL AND actividad < localtimestamp - v_limite OR fin IS NULL AND vence < localtimestamp;
    DELETE FROM sesiones WHERE actividad < localtimestamp - interval '30 days';
    RETURN QUERY SELECT ''::text, v_usuario.nombre, CASE WHEN v_usuario.resetpassword THEN 1 ELSE 0 END, v_clave;
END $$;
