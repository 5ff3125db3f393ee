-- The login check: the password as the login box sends it, against the stored salted hash. A right
-- password opens a session: its key (Sesion) goes to the client, which states it on every connection;
-- only its hash is kept. An unknown user and a wrong password get the same answer, so the box does not
-- tell which users exist. Consecutive failures for a login id make its next attempt wait (half a
-- second each, at most 5 s; a right password resets them); attempts for one id are taken one at a time.
-- The last login is stamped by the session load that follows (xopSetUltimoIngreso).
CREATE OR REPLACE FUNCTION xopgetusuarios_03(p_idusuario text, p_contrasena text, p_modulo text DEFAULT NULL)
RETURNS TABLE ("Error" text, "Usuario" text, "ResetPassword" integer, "Sesion" text) LANGUAGE plpgsql AS $$
DECLARE
    v_id text := coalesce(p_idusuario, '');
    v_usuario usuarios%ROWTYPE;
    v_fallos integer;
    v_espera numeric;
    v_clave text;
BEGIN
    IF length(v_id) > 64 THEN
        RETURN QUERY SELECT 'Usuario o contraseña incorrectos'::text, ''::text, 0, NULL::text;
        RETURN;
    END IF;
    INSERT INTO ingresos_fallidos (idusuario) VALUES (v_id) ON CONFLICT DO NOTHING;
    SELECT f.fallos INTO v_fallos FROM ingresos_fallidos f WHERE f.idusuario = v_id FOR UPDATE;
    v_espera := least(0.5 * v_fallos, 5);
    IF v_espera > 0 THEN
        PERFORM pg_sleep(v_espera);
    END IF;

    SELECT * INTO v_usuario FROM usuarios WHERE idusuario = v_id;
    IF NOT FOUND OR NOT clave_valida(v_usuario.clave, p_contrasena) THEN
        UPDATE ingresos_fallidos SET fallos = fallos + 1, espera = v_espera, fecha = localtimestamp WHERE idusuario = v_id;
        RETURN QUERY SELECT 'Usuario o contraseña incorrectos'::text, ''::text, 0, NULL::text;
        RETURN;
    END IF;
    UPDATE ingresos_fallidos SET fallos = 0, espera = v_espera, fecha = localtimestamp WHERE idusuario = v_id;
    -- Failures of ids nobody used for a day are forgotten.
    DELETE FROM ingresos_fallidos WHERE fecha < localtimestamp - interval '1 day';

    IF NOT v_usuario.activo THEN
        RETURN QUERY SELECT 'El usuario ' || v_usuario.idusuario || ' esta inactivo, consulte con el administrador del sistema',
                            ''::text, 0, NULL::text;
        RETURN;
    END IF;
    IF costo_clave(v_usuario.clave) < costo_hash_clave() THEN
        UPDATE usuarios SET clave = hash_clave(p_contrasena) WHERE idusuario = v_id;
    END IF;

    v_clave := encode(gen_random_bytes(32), 'hex');
    INSERT INTO sesiones (clave, idusuario, equipo, modulo)
    VALUES (sha256(convert_to(v_clave, 'UTF8')), v_id, host(inet_client_addr()), p_modulo);
    -- Sessions ended or idle for a month are forgotten.
    DELETE FROM sesiones WHERE actividad < localtimestamp - interval '30 days';
    RETURN QUERY SELECT ''::text, v_usuario.nombre, CASE WHEN v_usuario.resetpassword THEN 1 ELSE 0 END, v_clave;
END $$;
