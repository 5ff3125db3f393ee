-- Makes an active seller a supervisor.
CREATE OR REPLACE FUNCTION xopsetvendedores_f(p_idvendedor text, p_idusuario text DEFAULT NULL)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC1') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VC1'));
        RETURN;
    END IF;
    UPDATE vendedores SET supervisor = true, idusuariomodifica = v_usuario, fechamodifica = localtimestamp
    WHERE idvendedor = p_idvendedor AND estado = 'A' AND NOT supervisor;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL VENDEDOR NO EXISTE, ESTA INACTIVO O YA ES SUPERVISOR');
        RETURN;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
