-- Whether a customer may be sold without tax (price type 'N'): 0 yes (or a taxed sale, or an export,
-- which carries no tax anyway); 2 not designated exempt; 3 exempt without an exemption kind (the
-- customer's FEL exemption scenario, clientes.fel); 5 neither.
CREATE OR REPLACE FUNCTION motivo_exencion(p_serie text, p_idcliente text, p_idtipoprecio text) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT CASE
        WHEN upper(left(btrim(coalesce(p_idtipoprecio, '')), 1)) <> 'N' OR serie_pedido_exportacion(p_serie) THEN 0
        WHEN c.idcliente IS NULL THEN 0
        WHEN c.excento = 'S' AND coalesce(c.fel, 0) > 0 THEN 0
        WHEN c.excento = 'S' THEN 3
        WHEN coalesce(c.fel, 0) > 0 THEN 2
        ELSE 5
    END
      FROM (SELECT 1) AS uno LEFT JOIN clientes c ON c.idcliente = p_idcliente
$$;
