-- Adds a customer to a sales-description group.
CREATE OR REPLACE FUNCTION xopsetventasdv_03(p_idgrupodescripcion integer, p_idcliente text, p_idusuario text)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text;
BEGIN
    v_usuario := sesion_usuario(p_idusuario);
    PERFORM 1 FROM ventasdv_grupos WHERE idgrupodescripcion = p_idgrupodescripcion FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL GRUPO NO EXISTE');
        RETURN;
    END IF;
    PERFORM 1 FROM clientes WHERE idcliente = p_idcliente;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL CLIENTE NO EXISTE');
        RETURN;
    END IF;
    INSERT INTO ventasdv_clientes (idgrupodescripcion, idcliente, idusuariocrea)
    VALUES (p_idgrupodescripcion, p_idcliente, v_usuario) ON CONFLICT DO NOTHING;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL CLIENTE YA PERTENECE A ESTE GRUPO');
        RETURN;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
