-- The customers of a sales-description group.
CREATE OR REPLACE FUNCTION xopgetventasdv_03(p_idgrupodescripcion integer)
RETURNS TABLE ("IdCliente" text, "Cliente" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT c.idcliente, c.nombre FROM ventasdv_clientes x JOIN clientes c ON c.idcliente = x.idcliente
    WHERE x.idgrupodescripcion = p_idgrupodescripcion ORDER BY c.nombre, c.idcliente;
END $$;
