-- Multi-branch invoice reprints.
--
-- The earlier electronic scheme (GFACE) registered an invoice under a series and document number of its
-- own and a resolution printed in two parts; FEL invoices leave them NULL.
ALTER TABLE facturas_enc ADD COLUMN serieface text, ADD COLUMN dte text, ADD COLUMN eres1 text, ADD COLUMN eres2 text;

-- The export layouts print each article's country of origin.
ALTER TABLE articulos ADD COLUMN paisorigen text NOT NULL DEFAULT '';
