-- Takes an article out of its classification.
CREATE OR REPLACE FUNCTION xopsetclasificaciones_d(p_idtabla integer)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC3') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VC3'));
        RETURN;
    END IF;
    DELETE FROM clasificaciones_articulos WHERE idtabla = p_idtabla;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL ARTICULO YA NO ESTA EN ESTA CLASIFICACION');
        RETURN;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
