-- What each store (agency) holds of a presentation for sale, over its warehouses.
CREATE OR REPLACE FUNCTION xopgetdisponible_02(p_idpresentacion integer)
RETURNS TABLE ("Agencia" text, "Disponible" numeric) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT g.nombre, sum(e.existencia - e.reserva)
      FROM existencias e
      JOIN ventasagencias_bodegas vb ON vb.idbodega = e.idbodega
      JOIN ventasagencias g ON g.idagencia = vb.idagencia
     WHERE e.idpresentacion = p_idpresentacion
     GROUP BY g.idagencia, g.nombre
    HAVING sum(e.existencia - e.reserva) > 0
     ORDER BY g.nombre;
END $$;
