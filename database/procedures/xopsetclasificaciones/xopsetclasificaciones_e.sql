-- Adds an article to a classification.
CREATE OR REPLACE FUNCTION xopsetclasificaciones_e(p_idarticulo text, p_idclasificacion integer)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
BEGIN
    PERFORM sesion_usuario();
    PERFORM 1 FROM clasificaciones WHERE idclasificacion = p_idclasificacion FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT 'LA CLASIFICACION NO EXISTE'::text;
        RETURN;
    END IF;
    PERFORM 1 FROM articulos WHERE idarticulo = p_idarticulo;
    IF NOT FOUND THEN
        RETURN QUERY SELECT 'EL ARTICULO NO EXISTE'::text;
        RETURN;
    END IF;
    INSERT INTO clasificaciones_articulos (idclasificacion, idarticulo) VALUES (p_idclasificacion, p_idarticulo)
    ON CONFLICT DO NOTHING;
    IF NOT FOUND THEN
        RETURN QUERY SELECT 'EL ARTICULO YA ESTA EN ESTA CLASIFICACION'::text;
        RETURN;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
