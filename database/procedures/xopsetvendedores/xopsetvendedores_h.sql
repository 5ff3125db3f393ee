-- Takes a seller from a supervisor.
CREATE OR REPLACE FUNCTION xopsetvendedores_h(p_idvendedor text, p_idsupervisor text)
RETURNS TABLE ("ERROR" integer, "ERRDESC" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC1') THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, texto_sin_acceso('VC1'));
        RETURN;
    END IF;
    DELETE FROM supervisores_vendedores WHERE idsupervisor = p_idsupervisor AND idvendedor = p_idvendedor;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'EL VENDEDOR NO ESTA ASIGNADO A ESTE SUPERVISOR');
        RETURN;
    END IF;
    RETURN QUERY SELECT 0, ''::text;
END $$;
