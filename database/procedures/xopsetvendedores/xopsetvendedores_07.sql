-- Adds an additional seller to a customer.
CREATE OR REPLACE FUNCTION xopsetvendedores_07(p_idcliente text, p_idvendedor text, p_idusuario text)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text;
    propio text;
BEGIN
    v_usuario := sesion_usuario(p_idusuario);
    SELECT idvendedor INTO propio FROM clientes WHERE idcliente = p_idcliente FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL CLIENTE NO EXISTE');
        RETURN;
    END IF;
    IF propio = p_idvendedor THEN
        RETURN QUERY SELECT * FROM rechazo('EL VENDEDOR YA ES EL VENDEDOR DEL CLIENTE');
        RETURN;
    END IF;
    PERFORM 1 FROM vendedores WHERE idvendedor = p_idvendedor;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL VENDEDOR NO EXISTE');
        RETURN;
    END IF;
    INSERT INTO clientes_vendedores_adicionales (idcliente, idvendedor, idusuariocrea)
    VALUES (p_idcliente, p_idvendedor, v_usuario) ON CONFLICT DO NOTHING;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL VENDEDOR YA ESTA ASIGNADO AL CLIENTE');
        RETURN;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
