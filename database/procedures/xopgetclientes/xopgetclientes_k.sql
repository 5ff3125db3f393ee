-- Customers found by code or name, with their seller (the seller goes with the customer on request forms).
CREATE OR REPLACE FUNCTION xopgetclientes_k(p_consulta text)
RETURNS TABLE ("Codigo" text, "Nombre" text, "IdVendedor" text, "Vendedor" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT c.idcliente, c.nombre, c.idvendedor, v.nombre
    FROM clientes c JOIN vendedores v ON v.idvendedor = c.idvendedor
    WHERE c.estado = 'A' AND (coincide(c.idcliente, p_consulta) OR coincide(c.nombre, p_consulta))
    ORDER BY c.nombre, c.idcliente
$$;
