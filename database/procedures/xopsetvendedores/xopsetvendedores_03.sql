-- Adds a seller to a back-office user.
CREATE OR REPLACE FUNCTION xopsetvendedores_03(p_idbo text, p_idvendedor text, p_idusuario text)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text;
BEGIN
    v_usuario := sesion_usuario(p_idusuario);
    IF NOT usuario_tiene_acceso(v_usuario, 'VC18') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VC18'));
        RETURN;
    END IF;
    PERFORM 1 FROM backoffice WHERE idbo = p_idbo FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL BACK OFFICE NO EXISTE');
        RETURN;
    END IF;
    PERFORM 1 FROM vendedores WHERE idvendedor = p_idvendedor;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL VENDEDOR NO EXISTE');
        RETURN;
    END IF;
    INSERT INTO backoffice_vendedores (idbo, idvendedor, idusuariocrea) VALUES (p_idbo, p_idvendedor, v_usuario)
    ON CONFLICT DO NOTHING;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL VENDEDOR YA ESTA ASIGNADO A ESTE BACK OFFICE');
        RETURN;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
