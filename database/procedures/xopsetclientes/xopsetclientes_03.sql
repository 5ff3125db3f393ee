-- Changes a contact.
CREATE OR REPLACE FUNCTION xopsetclientes_03(p_idcontacto integer, p_nombrecontacto text, p_puestocontacto text,
                                             p_emailcontacto text, p_telefonocontacto text, p_idusuario text)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
BEGIN
    RETURN QUERY SELECT grabar_contacto(sesion_usuario(p_idusuario), false, NULL, p_idcontacto, p_nombrecontacto, p_puestocontacto,
                                        p_emailcontacto, p_telefonocontacto);
END $$;
