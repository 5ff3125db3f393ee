-- One transport firm with its last change.
CREATE OR REPLACE FUNCTION xopgettransportecliente_02(p_idtran integer)
RETURNS TABLE ("Nombre" text, "Direccion" text, "Telefono" text, "Contacto" text, "Usuario" text, "Fecha" timestamp)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT t.nombre, t.direccion, t.telefono, t.contacto, t.usuario, t.fecha
                   FROM transporte_cliente t WHERE t.idtran = p_idtran;
END $$;
