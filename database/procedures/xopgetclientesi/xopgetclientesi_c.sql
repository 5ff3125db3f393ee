-- A customer's dispatch instructions ('' when it has none).
CREATE OR REPLACE FUNCTION xopgetclientesi_c(p_idcliente text)
RETURNS TABLE ("Despacho" text) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_cliente text := cliente_info(sesion_usuario(), p_idcliente);
BEGIN
    RETURN QUERY SELECT coalesce((SELECT i.despacho FROM clientes_instrucciones i WHERE i.idcliente = v_cliente), '');
END $$;
