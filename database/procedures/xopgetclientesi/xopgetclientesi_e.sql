-- Customers with tax number and kind: INTERNO for those with internal margins, else CLIENTE.
CREATE OR REPLACE FUNCTION xopgetclientesi_e(p_consulta text)
RETURNS TABLE ("IdCliente" text, "Cliente" text, "Nit" text, "Tipo" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT c.idcliente, c.nombre, c.nit,
           CASE WHEN EXISTS (SELECT 1 FROM clienteinterno_margenes m WHERE m.idcliente = c.idcliente)
                THEN 'INTERNO' ELSE 'CLIENTE' END
    FROM clientes c
    WHERE c.estado = 'A'
      AND (coincide(c.idcliente, p_consulta) OR coincide(c.nombre, p_consulta) OR coincide(c.nit, p_consulta))
    ORDER BY c.nombre, c.idcliente
$$;
