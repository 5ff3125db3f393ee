-- The taxpayer number an order is invoiced to (the order's own, else its customer's), for the order's
-- seller before the pre-invoice checks it with the tax authority.
CREATE OR REPLACE FUNCTION xopgetpedidos_03(p_serie text, p_numero integer)
RETURNS TABLE ("Nit" text) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    RETURN QUERY
    SELECT coalesce(nullif(btrim(p.tnit), ''), c.nit)
      FROM pedidos_enc p LEFT JOIN clientes c ON c.idcliente = p.idcliente
     WHERE p.serie = p_serie AND p.numero = p_numero AND p.idusuario = v_usuario;
END $$;
