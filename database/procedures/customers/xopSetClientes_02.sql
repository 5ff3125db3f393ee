-- Adds a contact to a customer.
CREATE OR REPLACE FUNCTION xopsetclientes_02(p_idcliente text, p_nombrecontacto text, p_puestocontacto text,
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
    PERFORM 1 FROM clientes WHERE idcliente = p_idcliente FOR SHARE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT 'EL CLIENTE NO EXISTE'::text;
        RETURN;
    END IF;
    v_error := revisar_contacto(p_nombrecontacto, p_puestocontacto, p_emailcontacto, p_telefonocontacto);
    IF v_error IS NOT NULL THEN
        RETURN QUERY SELECT v_error;
        RETURN;
    END IF;
    INSERT INTO clientes_contactos (idcliente, nombre, puesto, mail, telefono, idusuariocrea)
    VALUES (p_idcliente, p_nombrecontacto, p_puestocontacto, p_emailcontacto, p_telefonocontacto, v_usuario);
    RETURN QUERY SELECT ''::text;
END $$;
