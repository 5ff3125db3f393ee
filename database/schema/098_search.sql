-- Trigram indexes for the look-ups that find a text anywhere in a value (a pattern with a leading
-- "%"), so a search reads the rows that can match instead of the whole table.
CREATE EXTENSION IF NOT EXISTS pg_trgm;

-- Each index is on the very expression coincide() becomes once the planner inlines it; that is why
-- coincide() stays a plain SQL function (no SECURITY DEFINER, no SET clause), or none of them serves.
CREATE INDEX clientes_codigo_trgm ON clientes USING gin (upper(coalesce(idcliente, '')) gin_trgm_ops);
CREATE INDEX clientes_nombre_trgm ON clientes USING gin (upper(coalesce(nombre, '')) gin_trgm_ops);
CREATE INDEX clientes_nit_trgm ON clientes USING gin (upper(coalesce(nit, '')) gin_trgm_ops);

CREATE INDEX articulos_codigo_trgm ON articulos USING gin (upper(coalesce(idarticulo, '')) gin_trgm_ops);
CREATE INDEX articulos_descripcion_trgm ON articulos USING gin (upper(coalesce(descripcion, '')) gin_trgm_ops);

CREATE INDEX presentaciones_codigo_trgm ON presentaciones USING gin (upper(coalesce(idpresentacion::text, '')) gin_trgm_ops);
-- The barcode search sends its own pattern and compares the EAN as it is.
CREATE INDEX presentaciones_ean_trgm ON presentaciones USING gin (ean gin_trgm_ops);

CREATE INDEX crm_estudiantes_nombre_trgm ON crm_estudiantes USING gin (upper(coalesce(nombre, '')) gin_trgm_ops);

-- The other look-ups search small catalogs (families, measures, sellers, suppliers, series, document
-- types, the El Salvador codes), which a sequential scan reads faster than any index.
