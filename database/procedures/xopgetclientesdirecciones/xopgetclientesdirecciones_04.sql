-- The active addresses an order may be delivered to, the principal one first: the two lines, then the
-- city and state when the address names them.
CREATE OR REPLACE FUNCTION xopgetclientesdirecciones_04(p_idcliente text)
RETURNS TABLE ("Direccion" text, "IdDireccion" integer) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT concat_ws(', ', direccion_unida(d.direccion1, d.direccion2), c.nombre, e.nombre), d.iddireccion
      FROM clientes_direcciones d
      LEFT JOIN estados e ON e.idpais = d.idpais AND e.idestado = d.idestado
      LEFT JOIN ciudades c ON c.idpais = d.idpais AND c.idestado = d.idestado AND c.idciudad = d.idciudad
     WHERE d.idcliente = p_idcliente AND d.estado = 'A'
     ORDER BY d.tipo DESC, d.iddireccion;
END $$;
