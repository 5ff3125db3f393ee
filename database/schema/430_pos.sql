-- The retail counter: the lock code a counter holds its sale under, the numbers its terminal hands
-- out, the counter customers and what the counter's article search shows.

-- A counter sale is started by the terminal read ('08'): it takes the order number at once and
-- issues the lock code the order will be held under, both kept here until the counter registers
-- the order ('A'). The terminal is kept too, so the order knows its counter and cash box.
ALTER TABLE pedidos_numeros ADD COLUMN lockcode text;
ALTER TABLE pedidos_numeros ADD COLUMN idpos integer REFERENCES ventas_pos;
CREATE UNIQUE INDEX pedidos_numeros_lockcode ON pedidos_numeros (lockcode) WHERE lockcode IS NOT NULL;
CREATE INDEX pedidos_lockcode ON pedidos_enc (lockcode) WHERE lockcode IS NOT NULL;

-- Counter customers are customers of their own kind (clientes.pos): the counter names them by a
-- number the server gives (tcliente); nrc is the El Salvador registration number.
CREATE SEQUENCE clientes_mostrador_correlativo START 1;
ALTER TABLE clientes ADD COLUMN tcliente integer UNIQUE CHECK (tcliente > 0);
ALTER TABLE clientes ADD COLUMN nrc text;
ALTER TABLE clientes ADD CONSTRAINT clientes_mostrador CHECK (NOT pos OR tcliente IS NOT NULL);

-- The code the company's ERP gives a presentation, shown beside ours in the counter's search.
ALTER TABLE presentaciones ADD COLUMN itemcode text;
