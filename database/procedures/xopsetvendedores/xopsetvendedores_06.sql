-- Moves a customer to another active seller. The customer's row is locked first, so two sessions moving
-- the same customer take turns and the last one stands.
CREATE OR REPLACE FUNCTION xopsetvendedores_06(p_idcliente text, p_idvendedor text, p_idusuario text DEFAULT NULL)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC15') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VC15'));
        RETURN;
    END IF;
    PERFORM 1 FROM clientes WHERE idcliente = p_idcliente FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL CLIENTE NO EXISTE');
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM vendedores WHERE idvendedor = p_idvendedor AND estado = 'A') THEN
        RETURN QUERY SELECT * FROM rechazo('EL VENDEDOR NO EXISTE O ESTA INACTIVO');
        RETURN;
    END IF;
    UPDATE clientes SET idvendedor = p_idvendedor, idusuariomodifica = v_usuario, fechamodifica = localtimestamp
    WHERE idcliente = p_idcliente;
    -- The new seller is the customer's own now, not an additional one.
    DELETE FROM clientes_vendedores_adicionales WHERE idcliente = p_idcliente AND idvendedor = p_idvendedor;
    RETURN QUERY SELECT ''::text;
END $$;
