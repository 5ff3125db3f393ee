-- Invoicing from the queue: the run that made each invoice, so a run that lost the answer of its call
-- and sends it again is given the invoice it already made instead of a refusal.
ALTER TABLE facturas_enc ADD COLUMN idcorrida text CHECK (idcorrida IS NULL OR length(idcorrida) BETWEEN 1 AND 64);

-- The queue lists the authorized orders of one currency; the other states are the order road's.
CREATE INDEX pedidos_cola_facturacion ON pedidos_enc (idmoneda, liberacion) WHERE estado = 'A' AND NOT pos;
