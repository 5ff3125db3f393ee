-- Sets the minimum and maximum of a presentation in an agency, replacing the earlier pair.
CREATE OR REPLACE FUNCTION xopsetmaxmin_01(p_idagencia integer, p_idpresentacion integer, p_maximo numeric, p_minimo numeric,
                                           p_idusuario text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC16') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VC16'));
        RETURN;
    END IF;
    PERFORM 1 FROM ventasagencias WHERE idagencia = p_idagencia;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('LA AGENCIA NO EXISTE');
        RETURN;
    END IF;
    PERFORM 1 FROM presentaciones WHERE idpresentacion = p_idpresentacion;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('LA PRESENTACION NO EXISTE');
        RETURN;
    END IF;
    IF p_minimo IS NULL OR p_maximo IS NULL OR p_minimo < 0 THEN
        RETURN QUERY SELECT * FROM rechazo('EL MINIMO Y EL MAXIMO DEBEN SER CANTIDADES POSITIVAS');
        RETURN;
    END IF;
    IF p_maximo < p_minimo THEN
        RETURN QUERY SELECT * FROM rechazo('El maximo debe ser mayor al minimo');
        RETURN;
    END IF;
    INSERT INTO ventasagencias_maxmin (idagencia, idpresentacion, minimo, maximo, idusuario)
    VALUES (p_idagencia, p_idpresentacion, p_minimo, p_maximo, v_usuario)
    ON CONFLICT (idagencia, idpresentacion)
    DO UPDATE SET minimo = EXCLUDED.minimo, maximo = EXCLUDED.maximo, idusuario = EXCLUDED.idusuario, fecha = localtimestamp;
    RETURN QUERY SELECT ''::text;
END $$;
