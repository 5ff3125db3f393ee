-- The customer information window's gate: '' when the session's user may see the customer, else why not.
CREATE OR REPLACE FUNCTION xopgetinfo_01(p_idusuario text, p_idcliente text)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    RETURN QUERY SELECT acceso_info_cliente(v_usuario, p_idcliente);
END $$;
