-- The contacts of a customer, in the order they were added.
CREATE OR REPLACE FUNCTION xopgetclientes_08(p_idcliente text)
RETURNS TABLE ("IdContacto" integer, "Nombre" text, "Puesto" text, "eMail" text, "Telefono" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT c.idcontacto, c.nombre, c.puesto, c.mail, c.telefono FROM clientes_contactos c
                  WHERE c.idcliente = p_idcliente ORDER BY c.idcontacto;
END $$;
