-- The customer query: the customer's main data, found by code or name with the text as typed.
CREATE OR REPLACE FUNCTION xopgetclientes_j(p_consulta text)
RETURNS TABLE ("CODIGO" text, "DIRECCION" text, "TELEFONO" text, "FAX" text, "DIAS" integer, "LIMITE" numeric,
               "MAIL" text, "FINANCIERO" text, "PAGOS" text, "GENERAL" text, "VENDEDOR" text, "NIT" text,
               "NOMBRE" text, "MAXD" numeric) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT c.idcliente, c.direccion, c.telefono, coalesce(c.fax, ''), c.dias, c.limite,
           coalesce(c.mail, ''), coalesce(c.financiero, ''), coalesce(c.pagos, ''), coalesce(c.general, ''),
           v.nombre, c.nit, c.nombre, c.maxd
    FROM clientes c
    LEFT JOIN vendedores v ON v.idvendedor = c.idvendedor
    WHERE coincide(c.idcliente, p_consulta) OR coincide(c.nombre, p_consulta)
    ORDER BY c.nombre, c.idcliente
$$;
