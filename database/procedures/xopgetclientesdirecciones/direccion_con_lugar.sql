-- One address by its number, with the names of its place.
CREATE OR REPLACE FUNCTION direccion_con_lugar(p_iddireccion integer)
RETURNS TABLE ("Linea1" text, "Linea2" text, "IdPais" text, "Pais" text, "IdEstado" text, "Estado" text, "IdCiudad" text,
               "Ciudad" text, "CP" text, "IdUsuarioCrea" text, "FechaCrea" timestamp, "IdUsuarioModifica" text,
               "FechaModifica" timestamp, "Estatus" text)
LANGUAGE sql STABLE AS $$
    SELECT d.direccion1, d.direccion2, d.idpais, p.nombre, d.idestado, e.nombre, d.idciudad, c.nombre, d.codigopostal,
           d.idusuariocrea, d.fechacrea, d.idusuariomodifica, d.fechamodifica, d.estado::text
      FROM clientes_direcciones d
      LEFT JOIN paises p ON p.idpais = d.idpais
      LEFT JOIN estados e ON e.idpais = d.idpais AND e.idestado = d.idestado
      LEFT JOIN ciudades c ON c.idpais = d.idpais AND c.idestado = d.idestado AND c.idciudad = d.idciudad
     WHERE d.iddireccion = p_iddireccion
$$;
