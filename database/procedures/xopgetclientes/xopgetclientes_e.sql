-- Customers found by code, name or tax number.
CREATE OR REPLACE FUNCTION xopgetclientes_e(p_consulta text)
RETURNS TABLE ("CODIGO" text, "NOMBRE" text, "NIT" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT c.idcliente, c.nombre, c.nit
    FROM clientes c
    WHERE c.estado = 'A'
      AND (coincide(c.idcliente, p_consulta) OR coincide(c.nombre, p_consulta) OR coincide(c.nit, p_consulta))
    ORDER BY c.nombre, c.idcliente
$$;
