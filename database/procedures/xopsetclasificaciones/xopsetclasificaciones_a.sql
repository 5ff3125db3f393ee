-- Creates a classification with the next number.
CREATE OR REPLACE FUNCTION xopsetclasificaciones_a(p_descripcion text)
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
    -- Numbers are taken one at a time.
    LOCK TABLE clasificaciones IN SHARE ROW EXCLUSIVE MODE;
    INSERT INTO clasificaciones (idclasificacion, descripcion)
    SELECT coalesce(max(idclasificacion), 0) + 1, p_descripcion FROM clasificaciones;
    RETURN QUERY SELECT ''::text;
END $$;
