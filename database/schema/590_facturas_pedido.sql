-- Deleting an order makes the server look for invoices that still name it; the only index on that pair
-- is partial, so on a large company every order deletion read the whole invoice table.
CREATE INDEX IF NOT EXISTS facturas_pedido ON facturas_enc (serie_p, numero_p);
