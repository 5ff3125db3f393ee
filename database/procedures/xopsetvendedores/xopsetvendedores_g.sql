-- Removes a supervisor that has no sellers left.
CREATE OR REPLACE FUNCTION xopsetvendedores_g(p_idvendedor text)
RETURNS TABLE ("ERROR" integer, "ERRDESC" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC1') THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, texto_sin_acceso('VC1'));
        RETURN;
    END IF;
    PERFORM 1 FROM vendedores WHERE idvendedor = p_idvendedor AND supervisor FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'EL SUPERVISOR NO EXISTE');
        RETURN;
    END IF;
    IF EXISTS (SELECT 1 FROM supervisores_vendedores WHERE idsupervisor = p_idvendedor) THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'EL SUPERVISOR TIENE VENDEDORES ASIGNADOS, QUITELOS PRIMERO');
        RETURN;
    END IF;
    UPDATE vendedores SET supervisor = false, idusuariomodifica = v_usuario, fechamodifica = localtimestamp
    WHERE idvendedor = p_idvendedor;
    RETURN QUERY SELECT 0, ''::text;
END $$;
