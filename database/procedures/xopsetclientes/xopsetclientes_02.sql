-- Adds a contact to a customer.
CREATE OR REPLACE FUNCTION xopsetclientes_02(p_idcliente text, p_nombrecontacto text, p_puestocontacto text,
                                             p_emailcontacto text, p_telefonocontacto text, p_idusuario text)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
BEGIN
    RETURN QUERY SELECT grabar_contacto(sesion_usuario(p_idusuario), true, p_idcliente, NULL, p_nombrecontacto, p_puestocontacto,
                                        p_emailcontacto, p_telefonocontacto);
END $$;
