-- Sets the margin of one presentation for an internal customer and logs the change.
CREATE OR REPLACE FUNCTION xopsetclienteinterno_03(p_idcliente text, p_margen numeric, p_idusuario text,
                                                   p_idpresentacion integer)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text;
    anterior numeric;
BEGIN
    v_usuario := sesion_usuario(p_idusuario);
    PERFORM 1 FROM clientes WHERE idcliente = p_idcliente FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL CLIENTE NO EXISTE');
        RETURN;
    END IF;
    IF p_margen IS NULL OR p_margen < 0 OR p_margen >= 100 THEN
        RETURN QUERY SELECT * FROM rechazo('EL MARGEN DEBE ESTAR ENTRE 0 Y 100');
        RETURN;
    END IF;
    PERFORM 1 FROM presentaciones WHERE idpresentacion = p_idpresentacion;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('LA PRESENTACION NO EXISTE');
        RETURN;
    END IF;
    SELECT margen INTO anterior FROM clienteinterno_margenes
     WHERE idcliente = p_idcliente AND idpresentacion = p_idpresentacion;
    INSERT INTO clienteinterno_margenes (idcliente, idpresentacion, margen, idusuariomodifica)
    VALUES (p_idcliente, p_idpresentacion, p_margen, v_usuario)
    ON CONFLICT (idcliente, idpresentacion)
    DO UPDATE SET margen = EXCLUDED.margen, idusuariomodifica = EXCLUDED.idusuariomodifica, fechamodifica = localtimestamp;
    INSERT INTO clienteinterno_log (idcliente, idusuario, log)
    VALUES (p_idcliente, v_usuario,
            'MARGEN DEL SKU ' || p_idpresentacion || CASE WHEN anterior IS NULL THEN ' ASIGNADO ' ELSE ' CAMBIO DE ' || anterior || ' A ' END
            || p_margen);
    RETURN QUERY SELECT ''::text;
END $$;
