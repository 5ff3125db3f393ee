-- Withdraws a shown photo (right X07): estado 'I' with the user and time of the withdrawal.
CREATE OR REPLACE FUNCTION xopsetarticulosimagenes_02(p_idtabla integer)
RETURNS TABLE ("Error" integer, "ERRDESC" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    IF NOT permiso_usuario(v_usuario, 'X07') THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, texto_sin_permiso('X07'));
        RETURN;
    END IF;
    UPDATE imagenes.articulosimagenes SET estado = 'I', idusuariocrea = v_usuario, fechacrea = localtimestamp
     WHERE idtabla = p_idtabla AND estado = 'A';
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'La imagen ya no esta disponible');
        RETURN;
    END IF;
    RETURN QUERY SELECT 0, ''::text;
END $$;
