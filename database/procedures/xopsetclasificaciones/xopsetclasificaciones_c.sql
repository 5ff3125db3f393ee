-- Deletes a classification with its articles; one that customers still have stays.
CREATE OR REPLACE FUNCTION xopsetclasificaciones_c(p_idclasificacion integer)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC3') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VC3'));
        RETURN;
    END IF;
    PERFORM 1 FROM clasificaciones WHERE idclasificacion = p_idclasificacion FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('LA CLASIFICACION NO EXISTE');
        RETURN;
    END IF;
    IF EXISTS (SELECT 1 FROM clientes WHERE idclasificacion = p_idclasificacion) THEN
        RETURN QUERY SELECT * FROM rechazo('LA CLASIFICACION TIENE CLIENTES Y NO PUEDE ELIMINARSE');
        RETURN;
    END IF;
    DELETE FROM clasificaciones WHERE idclasificacion = p_idclasificacion;
    RETURN QUERY SELECT ''::text;
END $$;
