-- A customer by its code with the seller who serves it.
CREATE OR REPLACE FUNCTION xopgetclientes_w(p_idcliente text)
RETURNS TABLE ("IDCLIENTE" text, "CLIENTE" text, "IDVENDEDOR" text, "VENDEDOR" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT c.idcliente, c.nombre, c.idvendedor, v.nombre
    FROM clientes c
    LEFT JOIN vendedores v ON v.idvendedor = c.idvendedor
    WHERE c.idcliente = p_idcliente
$$;
