-- What the customer's orders waiting for approval or invoicing amount to, in the local currency,
-- leaving out one order (the one being decided) when given.
CREATE OR REPLACE FUNCTION pendiente_facturar(p_idcliente text, p_serie text DEFAULT NULL, p_numero integer DEFAULT NULL)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN (SELECT coalesce(sum(p.total * p.tasa_g), 0) FROM pedidos_enc p
             WHERE p.idcliente = p_idcliente AND p.estado IN ('E', 'A') AND NOT p.pos
               AND (p_serie IS NULL OR NOT (p.serie = p_serie AND p.numero = p_numero)));
END $$;
