-- Order lines: back orders carry neither warehouse nor batch, the rounding the client shares with the
-- server, the order totals every line change leaves, and the supplier's description the article search
-- finds.

ALTER TABLE pedidos_det ALTER COLUMN idbodega DROP NOT NULL;
ALTER TABLE pedidos_det ADD CONSTRAINT pedidos_det_bodega_lote CHECK (idbodega IS NOT NULL OR idlote IS NULL);

-- Rounding to p_decimales with ties to the even neighbour, as base::Decimal rounds on the client.
CREATE OR REPLACE FUNCTION redondear_par(p_valor numeric, p_decimales integer) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN abs(p_valor * 10::numeric ^ p_decimales - trunc(p_valor * 10::numeric ^ p_decimales)) = 0.5
                THEN round(2 * round(p_valor * 10::numeric ^ p_decimales / 2) / 10::numeric ^ p_decimales, p_decimales)
                ELSE round(p_valor, p_decimales) END
$$;

-- The order's sub-total, tax and total from its lines. A price that includes tax ('I', 'V') carries
-- it inside the line totals; a price without it ('N') adds it on the sub-total.
CREATE OR REPLACE FUNCTION totales_pedido(p_serie text, p_numero integer)
RETURNS TABLE (subtotal numeric, iva numeric, total numeric) LANGUAGE sql STABLE AS $$
    WITH l AS (
        SELECT coalesce(sum(d.total), 0) AS suma FROM pedidos_det d WHERE d.serie = p_serie AND d.numero = p_numero
    )
    SELECT CASE WHEN p.idtipoprecio = 'N' THEN l.suma
                ELSE redondear_par(l.suma * 100 / (100 + p.pimpuesto), 2) END,
           CASE WHEN p.idtipoprecio = 'N' THEN redondear_par(l.suma * p.pimpuesto / 100, 2)
                ELSE l.suma - redondear_par(l.suma * 100 / (100 + p.pimpuesto), 2) END,
           CASE WHEN p.idtipoprecio = 'N' THEN l.suma + redondear_par(l.suma * p.pimpuesto / 100, 2)
                ELSE l.suma END
      FROM pedidos_enc p CROSS JOIN l
     WHERE p.serie = p_serie AND p.numero = p_numero
$$;

CREATE OR REPLACE FUNCTION recalcular_totales_pedido(p_serie text, p_numero integer) RETURNS void
LANGUAGE sql AS $$
    UPDATE pedidos_enc p SET subtotal = t.subtotal, iva = t.iva, total = t.total
      FROM totales_pedido(p_serie, p_numero) t
     WHERE p.serie = p_serie AND p.numero = p_numero
$$;

CREATE INDEX articulos_descripcionp_trgm ON articulos USING gin (upper(coalesce(descripcionp, '')) gin_trgm_ops);
CREATE INDEX articulos_proveedor_trgm ON articulos USING gin (upper(coalesce(proveedor, '')) gin_trgm_ops);
