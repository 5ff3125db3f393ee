-- Adds an article to a classification.
CREATE OR REPLACE FUNCTION xopsetclasificaciones_e(p_idarticulo text, p_idclasificacion integer)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
BEGIN
    PERFORM sesion_usuario();
    PERFORM 1 FROM clasificaciones WHERE idclasificacion = p_idclasificacion FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('LA CLASIFICACION NO EXISTE');
        RETURN;
    END IF;
    PERFORM 1 FROM articulos WHERE idarticulo = p_idarticulo;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL ARTICULO NO EXISTE');
        RETURN;
    END IF;
    INSERT INTO clasificaciones_articulos (idclasificacion, idarticulo) VALUES (p_idclasificacion, p_idarticulo)
    ON CONFLICT DO NOTHING;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL ARTICULO YA ESTA EN ESTA CLASIFICACION');
        RETURN;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
