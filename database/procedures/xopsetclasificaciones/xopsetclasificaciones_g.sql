-- Puts a customer in a classification (a customer has one).
CREATE OR REPLACE FUNCTION xopsetclasificaciones_g(p_idcliente text, p_idclasificacion integer)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
BEGIN
    PERFORM sesion_usuario();
    PERFORM 1 FROM clasificaciones WHERE idclasificacion = p_idclasificacion;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('LA CLASIFICACION NO EXISTE');
        RETURN;
    END IF;
    UPDATE clientes SET idclasificacion = p_idclasificacion WHERE idcliente = p_idcliente;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL CLIENTE NO EXISTE');
        RETURN;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
