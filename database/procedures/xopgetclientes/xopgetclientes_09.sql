-- One contact with its audit.
CREATE OR REPLACE FUNCTION xopgetclientes_09(p_idcontacto integer)
RETURNS TABLE ("Nombre" text, "Puesto" text, "eMail" text, "Telefono" text, "IdUsuarioCrea" text, "FechaCrea" timestamp,
               "IdUsuarioModifica" text, "FechaModifica" timestamp) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT c.nombre, c.puesto, c.mail, c.telefono, c.idusuariocrea, c.fechacrea, c.idusuariomodifica, c.fechamodifica
                   FROM clientes_contactos c WHERE c.idcontacto = p_idcontacto;
END $$;
