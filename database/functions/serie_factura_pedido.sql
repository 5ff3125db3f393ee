-- The invoice series that invoices an order of series p_serie in currency p_moneda (the sales currency
-- when Null): the active series bound to the order series in that currency, else in any currency, else
-- the single series of the single-series mode ('UNICO'). Null when none does.
CREATE OR REPLACE FUNCTION serie_factura_pedido(p_serie text, p_moneda text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT f.serie FROM series_facturas f
     WHERE f.estado = 'A' AND f.serie_pedido IN (p_serie, 'UNICO')
     ORDER BY f.serie_pedido = p_serie DESC, f.idmoneda = coalesce(p_moneda, (SELECT moneda_venta FROM sysdata LIMIT 1)) DESC, f.serie
     LIMIT 1
$$;
