-- Deletes a lost-sale reason.
CREATE OR REPLACE FUNCTION xopsetventaperdida_05(p_idmotivovp integer)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC23') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VC23'));
        RETURN;
    END IF;
    DELETE FROM motivos_ventaperdida WHERE idmotivovp = p_idmotivovp;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL MOTIVO NO EXISTE');
        RETURN;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
