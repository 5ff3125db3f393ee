-- Removes a back-office user with its sellers; the user stays a user.
CREATE OR REPLACE FUNCTION xopsetvendedores_05(p_idbo text, p_idusuario text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC18') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VC18'));
        RETURN;
    END IF;
    DELETE FROM backoffice WHERE idbo = p_idbo;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL USUARIO NO ES BACK OFFICE');
        RETURN;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
