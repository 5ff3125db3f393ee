-- Gives an active seller to a supervisor.
CREATE OR REPLACE FUNCTION xopsetvendedores_i(p_idvendedor text, p_idsupervisor text, p_idusuario text DEFAULT NULL)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC1') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VC1'));
        RETURN;
    END IF;
    PERFORM 1 FROM vendedores WHERE idvendedor = p_idsupervisor AND supervisor FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL SUPERVISOR NO EXISTE');
        RETURN;
    END IF;
    IF p_idvendedor = p_idsupervisor
       OR NOT EXISTS (SELECT 1 FROM vendedores WHERE idvendedor = p_idvendedor AND estado = 'A' AND NOT supervisor) THEN
        RETURN QUERY SELECT * FROM rechazo('EL VENDEDOR NO EXISTE, ESTA INACTIVO O ES SUPERVISOR');
        RETURN;
    END IF;
    INSERT INTO supervisores_vendedores (idsupervisor, idvendedor, idusuariocrea)
    VALUES (p_idsupervisor, p_idvendedor, v_usuario) ON CONFLICT DO NOTHING;
    RETURN QUERY SELECT ''::text;
END $$;
