-- Every address of a customer for its address list, the principal one first.
CREATE OR REPLACE FUNCTION xopgetclientes_07(p_idcliente text)
RETURNS TABLE ("IdDireccion" integer, "Tipo" text, "Linea1" text, "Linea2" text, "Pais" text, "Estado" text, "Ciudad" text,
               "CP" text, "EstadoDir" text)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT d.iddireccion, d.tipo::text, d.direccion1, d.direccion2, p.nombre, e.nombre, c.nombre, d.codigopostal, d.estado::text
      FROM clientes_direcciones d
      LEFT JOIN paises p ON p.idpais = d.idpais
      LEFT JOIN estados e ON e.idpais = d.idpais AND e.idestado = d.idestado
      LEFT JOIN ciudades c ON c.idpais = d.idpais AND c.idestado = d.idestado AND c.idciudad = d.idciudad
     WHERE d.idcliente = p_idcliente
     ORDER BY d.tipo DESC, d.iddireccion;
END $$;
