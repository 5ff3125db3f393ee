-- Takes a customer out of its classification (the row's number is the customer's code as a number).
CREATE OR REPLACE FUNCTION xopsetclasificaciones_f(p_idtabla bigint)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC3') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VC3'));
        RETURN;
    END IF;
    UPDATE clientes SET idclasificacion = NULL
     WHERE idcliente ~ '^[0-9]{1,18}$' AND idcliente::bigint = p_idtabla AND idclasificacion IS NOT NULL;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL CLIENTE YA NO ESTA EN ESTA CLASIFICACION');
        RETURN;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
