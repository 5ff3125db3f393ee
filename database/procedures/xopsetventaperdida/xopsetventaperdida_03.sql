-- A new lost-sale reason.
CREATE OR REPLACE FUNCTION xopsetventaperdida_03(p_motivo text, p_idusuario text DEFAULT '')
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
    INSERT INTO motivos_ventaperdida (motivovp, idusuariocrea) VALUES (btrim(p_motivo), v_usuario);
    RETURN QUERY SELECT ''::text;
END $$;
