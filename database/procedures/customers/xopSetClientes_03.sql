-- Changes a contact.
CREATE OR REPLACE FUNCTION xopsetclientes_03(p_idcontacto integer, p_nombrecontacto text, p_puestocontacto text,
                                             p_emailcontacto text, p_telefonocontacto text, p_idusuario text)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_error text;
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC6', 'VO1') THEN
        RETURN QUERY SELECT texto_sin_acceso('VC6');
        RETURN;
    END IF;
    v_error := revisar_contacto(p_nombrecontacto, p_puestocontacto, p_emailcontacto, p_telefonocontacto);
    IF v_error IS NOT NULL THEN
        RETURN QUERY SELECT v_error;
        RETURN;
    END IF;
    UPDATE clientes_contactos
       SET nombre = p_nombrecontacto, puesto = p_puestocontacto, mail = p_emailcontacto, telefono = p_telefonocontacto,
           idusuariomodifica = v_usuario, fechamodifica = localtimestamp
     WHERE idcontacto = p_idcontacto;
    IF NOT FOUND THEN
        RETURN QUERY SELECT 'EL CONTACTO NO EXISTE'::text;
        RETURN;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
