-- Approvals of a pre-invoiced order. xopSetPedidos 'E' decides once which approvals the order needs
-- (reqprecio, reqcredito) and stamps the moment (fecha_prefactura); each approval is then written
-- once, by the first approver, into autprecio / autcredito with its user and date.
ALTER TABLE pedidos_enc ADD COLUMN reqprecio boolean NOT NULL DEFAULT false;
ALTER TABLE pedidos_enc ADD COLUMN reqcredito boolean NOT NULL DEFAULT false;
ALTER TABLE pedidos_enc ADD COLUMN fecha_prefactura timestamp;
ALTER TABLE pedidos_enc ADD COLUMN idusuarioprefactura text;

-- The approval queues read the orders waiting in 'E'.
CREATE INDEX pedidos_aprobacion ON pedidos_enc (fecha_prefactura) WHERE estado = 'E';
