-- A customer by its code, exactly as typed (the validation of a customer code box).
CREATE OR REPLACE FUNCTION xopgetclientes_i(p_idcliente text)
RETURNS TABLE ("IDCLIENTE" text, "NOMBRE" text, "NIT" text, "IDVENDEDOR" text, "ESTADO" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT c.idcliente, c.nombre, c.nit, c.idvendedor, c.estado::text
    FROM clientes c
    WHERE c.idcliente = p_idcliente
$$;
