-- Invoice query and reprint.
--
-- formato: the print format the invoice was issued under, which the reprint follows even after its series
-- changed format; NULL for invoices issued before it was kept (the series' format then).
ALTER TABLE facturas_enc ADD COLUMN formato integer CHECK (formato > 0);

-- The query finds invoices by a part of the customer's name (coincide()).
CREATE INDEX facturas_tnombre_trgm ON facturas_enc USING gin (upper(coalesce(tnombre, '')) gin_trgm_ops);

-- The issuing branch printed over the legacy layout's own header for invoices issued under a format the
-- series had before the change of certifier. Installation data: one row per such format.
CREATE TABLE reimpresion_encabezados (
    formato          integer PRIMARY KEY CHECK (formato > 0),
    nombrecomercial  text NOT NULL DEFAULT '',
    sucursalnombre   text NOT NULL DEFAULT '',
    direccion1       text NOT NULL DEFAULT '',
    direccion2       text NOT NULL DEFAULT '',
    telefonos        text NOT NULL DEFAULT '',
    patente          text NOT NULL DEFAULT ''
);
