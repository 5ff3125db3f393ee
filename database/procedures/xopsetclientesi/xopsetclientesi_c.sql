-- Stores a customer's dispatch instructions, by the session's user.
CREATE OR REPLACE FUNCTION xopsetclientesi_c(p_despacho text, p_idcliente text)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario();
    v_cliente text := cliente_info(v_usuario, p_idcliente);
BEGIN
    INSERT INTO clientes_instrucciones (idcliente, despacho, idusuariomodifica)
    VALUES (v_cliente, coalesce(p_despacho, ''), v_usuario)
    ON CONFLICT (idcliente) DO UPDATE
       SET despacho = EXCLUDED.despacho, idusuariomodifica = v_usuario, fechamodifica = localtimestamp;
    RETURN QUERY SELECT ''::text;
END $$;
