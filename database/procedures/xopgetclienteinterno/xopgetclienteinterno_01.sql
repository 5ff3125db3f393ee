-- The internal customers.
CREATE OR REPLACE FUNCTION xopgetclienteinterno_01()
RETURNS TABLE ("IdCliente" text, "Nombre" text, "Estado" text, "Margen" numeric) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT i.idcliente, c.nombre, i.estado::text, i.margen
    FROM clienteinterno i JOIN clientes c ON c.idcliente = i.idcliente
    ORDER BY c.nombre, i.idcliente;
END $$;
