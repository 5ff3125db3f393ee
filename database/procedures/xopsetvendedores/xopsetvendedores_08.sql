-- Removes an additional seller from a customer.
CREATE OR REPLACE FUNCTION xopsetvendedores_08(p_idvendedor text, p_idcliente text, p_idusuario text DEFAULT NULL)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC15') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VC15'));
        RETURN;
    END IF;
    DELETE FROM clientes_vendedores_adicionales WHERE idcliente = p_idcliente AND idvendedor = p_idvendedor;
    RETURN QUERY SELECT ''::text;
END $$;
