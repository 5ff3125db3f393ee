-- The customers excepted from a regulated-product rule.
CREATE OR REPLACE FUNCTION xopgetartregulados_01(p_idregulado integer)
RETURNS TABLE ("IdTabla" integer, "Tipo" text, "IdCliente" text, "Cliente" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT x.idtabla, x.tipo::text, x.idcliente, c.nombre
      FROM regulados_excepciones x JOIN clientes c ON c.idcliente = x.idcliente
     WHERE x.idregulado = p_idregulado
     ORDER BY c.nombre, x.idcliente;
END $$;
