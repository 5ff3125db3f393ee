-- Makes a user a back-office user.
CREATE OR REPLACE FUNCTION xopsetvendedores_02(p_idusuario text, p_idbo text)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text;
BEGIN
    v_usuario := sesion_usuario(p_idusuario);
    IF NOT usuario_tiene_acceso(v_usuario, 'VC18') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VC18'));
        RETURN;
    END IF;
    PERFORM 1 FROM usuarios WHERE idusuario = p_idbo AND activo FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL USUARIO NO EXISTE O ESTA INACTIVO');
        RETURN;
    END IF;
    INSERT INTO backoffice (idbo, idusuariocrea) VALUES (p_idbo, v_usuario) ON CONFLICT DO NOTHING;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL USUARIO YA ES BACK OFFICE');
        RETURN;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
