-- The warehouses an order series sells from (all of them when it names none).
CREATE OR REPLACE FUNCTION bodegas_serie_pedido(p_serie text)
RETURNS TABLE (idbodega text) LANGUAGE sql STABLE AS $$
    SELECT b.idbodega FROM bodegas b
     WHERE b.idbodega IN (SELECT s.idbodega FROM series_pedidos_bodegas s WHERE s.serie = p_serie)
        OR NOT EXISTS (SELECT 1 FROM series_pedidos_bodegas s WHERE s.serie = p_serie)
$$;
