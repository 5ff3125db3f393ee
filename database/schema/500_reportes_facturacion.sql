-- Indexes the invoicing report's statements read through on a large company.

-- The few exempt articles, which the Honduras reports sum an invoice's exempt value from.
CREATE INDEX articulos_exentos ON articulos (idarticulo) WHERE exento;

-- The discounted lines, which the discount reports list: the invoices that have one, without reading
-- every line of the range.
CREATE INDEX facturas_det_descuento ON facturas_det (serie, numero) WHERE descuento > 0;

-- A document's exchange-log entries by its series and number, whatever its scheme, as the electronic
-- checks read the last answer of each invoice.
CREATE INDEX edocs_bitacora_serie_numero ON edocs_bitacora (serie, numero, fecha);
