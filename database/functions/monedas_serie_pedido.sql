-- The currencies an order of the series may be in: those of the invoice series that invoice it (all
-- of them when none does), the sales currency first.
CREATE OR REPLACE FUNCTION monedas_serie_pedido(p_serie text)
RETURNS TABLE (idmoneda text, descripcion text) LANGUAGE sql STABLE AS $$
    WITH propias AS (
        SELECT DISTINCT f.idmoneda FROM series_facturas f WHERE f.serie_pedido = p_serie AND f.estado = 'A'
    )
    SELECT m.idmoneda, m.descripcion
      FROM monedas m
     WHERE m.idmoneda IN (SELECT idmoneda FROM propias) OR NOT EXISTS (SELECT 1 FROM propias)
     ORDER BY m.idmoneda = (SELECT moneda_venta FROM sysdata LIMIT 1) DESC, m.local DESC, m.idmoneda
$$;
