-- The login check: the password as the login box sends it, against the stored salted hash.
-- An unknown user and a wrong password get the same answer, so the box does not tell which users exist.
-- The last login is stamped by the session load that follows an accepted login.
CREATE OR REPLACE FUNCTION xopgetusuarios_03(p_idusuario text, p_contrasena text, p_modulo text DEFAULT NULL)
RETURNS TABLE ("Error" text, "Usuario" text, "ResetPassword" integer) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario usuarios%ROWTYPE;
BEGIN
    SELECT * INTO v_usuario FROM usuarios WHERE idusuario = coalesce(p_idusuario, '');
    IF NOT FOUND OR NOT clave_valida(v_usuario.clave, p_contrasena) THEN
        RETURN QUERY SELECT 'Usuario o contraseña incorrectos'::text, ''::text, 0;
        RETURN;
    END IF;
    IF NOT v_usuario.activo THEN
        RETURN QUERY SELECT 'El usuario ' || v_usuario.idusuario || ' esta inactivo, consulte con el administrador del sistema',
                            ''::text, 0;
        RETURN;
    END IF;
    RETURN QUERY SELECT ''::text, v_usuario.nombre, CASE WHEN v_usuario.resetpassword THEN 1 ELSE 0 END;
END $$;
