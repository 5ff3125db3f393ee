-- Changes a delivery address of the customer; the principal one is changed only from the customer.
CREATE OR REPLACE FUNCTION xopsetclientesdirecciones_03(p_iddireccion integer, p_estado text, p_idcliente text, p_linea1 text, p_linea2 text, p_idpais text, p_idestado text, p_idciudad text, p_cp text, p_idusuario text)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
BEGIN
    RETURN QUERY SELECT grabar_direccion(sesion_usuario(p_idusuario), false, false, p_iddireccion, p_estado, p_idcliente, p_linea1, p_linea2,
                                         p_idpais, p_idestado, p_idciudad, p_cp);
END $$;
