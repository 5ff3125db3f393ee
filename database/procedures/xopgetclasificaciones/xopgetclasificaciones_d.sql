-- The customers of a classification whose code or name holds the text. A customer has one
-- classification, so its row's number is its own code read as a number.
CREATE OR REPLACE FUNCTION xopgetclasificaciones_d(p_consulta text, p_idclasificacion integer)
RETURNS TABLE ("IDTABLA" bigint, "IDCLIENTE" text, "NOMBRE" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT c.idcliente::bigint, c.idcliente, c.nombre
    FROM clientes c
    WHERE c.idclasificacion = p_idclasificacion AND c.idcliente ~ '^[0-9]{1,18}$'
      AND (coincide(c.idcliente, p_consulta) OR coincide(c.nombre, p_consulta))
    ORDER BY c.nombre, c.idcliente;
END $$;
