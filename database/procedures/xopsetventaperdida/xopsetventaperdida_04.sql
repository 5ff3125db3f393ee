-- Changes a lost-sale reason.
CREATE OR REPLACE FUNCTION xopsetventaperdida_04(p_motivo text, p_idmotivovp integer, p_idusuario text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC23') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VC23'));
        RETURN;
    END IF;
    IF btrim(coalesce(p_motivo, '')) = '' THEN
        RETURN QUERY SELECT * FROM rechazo('INGRESE EL MOTIVO');
        RETURN;
    END IF;
    UPDATE motivos_ventaperdida SET motivovp = btrim(p_motivo), idusuariomodifica = v_usuario, fechamodifica = localtimestamp
    WHERE idmotivovp = p_idmotivovp;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL MOTIVO NO EXISTE');
        RETURN;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
