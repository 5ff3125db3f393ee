-- The additional sellers of a customer.
CREATE OR REPLACE FUNCTION xopgetvendedorescarteras_02(p_idcliente text)
RETURNS TABLE ("IdVendedor" text, "Nombre" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT v.idvendedor, v.nombre
    FROM clientes_vendedores_adicionales a JOIN vendedores v ON v.idvendedor = a.idvendedor
    WHERE a.idcliente = p_idcliente
    ORDER BY v.idvendedor
$$;
