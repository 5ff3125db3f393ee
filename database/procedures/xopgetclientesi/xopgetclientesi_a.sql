-- The customer catalog's search: code or name.
CREATE OR REPLACE FUNCTION xopgetclientesi_a(p_consulta text)
RETURNS TABLE ("Codigo" text, "Nombre" text, "Nit" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT c.idcliente, c.nombre, c.nit
    FROM clientes c
    WHERE coincide(c.idcliente, p_consulta) OR coincide(c.nombre, p_consulta)
    ORDER BY c.nombre, c.idcliente
$$;
