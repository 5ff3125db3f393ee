-- Changes a classification's description.
CREATE OR REPLACE FUNCTION xopsetclasificaciones_b(p_descripcion text, p_idclasificacion integer)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC3') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VC3'));
        RETURN;
    END IF;
    IF revisar_clasificacion(p_descripcion) IS NOT NULL THEN
        RETURN QUERY SELECT * FROM rechazo(revisar_clasificacion(p_descripcion));
        RETURN;
    END IF;
    UPDATE clasificaciones SET descripcion = p_descripcion WHERE idclasificacion = p_idclasificacion;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('LA CLASIFICACION NO EXISTE');
        RETURN;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
