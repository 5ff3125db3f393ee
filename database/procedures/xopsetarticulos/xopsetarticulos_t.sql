-- Changes the cost of a presentation by hand (without tax, local currency); only with the right to
-- costs (COS). The change is kept in the cost history.
CREATE OR REPLACE FUNCTION xopsetarticulos_t(p_idpresentacion integer, p_costo numeric, p_usuario_modifica text DEFAULT NULL)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_usuario_modifica);
    v_anterior numeric;
BEGIN
    IF NOT permiso_usuario(v_usuario, 'COS') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_permiso('COS'));
        RETURN;
    END IF;
    IF p_costo IS NULL OR p_costo < 0 THEN
        RETURN QUERY SELECT * FROM rechazo('EL COSTO NO PUEDE SER NEGATIVO');
        RETURN;
    END IF;
    SELECT costo INTO v_anterior FROM presentaciones WHERE idpresentacion = p_idpresentacion FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('LA PRESENTACION NO EXISTE');
        RETURN;
    END IF;
    UPDATE presentaciones SET costo = p_costo, idusuariomodifica = v_usuario, fechamodifica = localtimestamp
     WHERE idpresentacion = p_idpresentacion;
    INSERT INTO presentaciones_costos_historial (idpresentacion, costo_anterior, costo_nuevo, idusuario, origen)
    VALUES (p_idpresentacion, v_anterior, p_costo, v_usuario, 'T');
    RETURN QUERY SELECT ''::text;
END $$;
