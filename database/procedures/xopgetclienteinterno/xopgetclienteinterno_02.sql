-- One internal customer.
CREATE OR REPLACE FUNCTION xopgetclienteinterno_02(p_idcliente text)
RETURNS TABLE ("Nombre" text, "Margen" numeric, "Estado" text, "SoloLista" integer, "IdUsuarioCrea" text, "FechaCrea" timestamp,
               "IdUsuarioModifica" text, "FechaModifica" timestamp) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT c.nombre, i.margen, i.estado::text, i.sololista::integer, i.idusuariocrea, i.fechacrea, i.idusuariomodifica, i.fechamodifica
    FROM clienteinterno i JOIN clientes c ON c.idcliente = i.idcliente
    WHERE i.idcliente = p_idcliente;
END $$;
