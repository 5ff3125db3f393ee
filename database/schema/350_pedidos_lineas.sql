-- Order lines: back orders carry neither warehouse nor batch, and the article search finds the
-- supplier's description.

ALTER TABLE pedidos_det ALTER COLUMN idbodega DROP NOT NULL;
ALTER TABLE pedidos_det ADD CONSTRAINT pedidos_det_bodega_lote CHECK (idbodega IS NOT NULL OR idlote IS NULL);

CREATE INDEX articulos_descripcionp_trgm ON articulos USING gin (upper(coalesce(descripcionp, '')) gin_trgm_ops);
CREATE INDEX articulos_proveedor_trgm ON articulos USING gin (upper(coalesce(proveedor, '')) gin_trgm_ops);
