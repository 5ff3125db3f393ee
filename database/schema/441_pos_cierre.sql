-- How a counter ended its sale. 'F' handed it to the cash desk (the order is then 'A' and held under
-- the counter's lock code until the desk invoices it or gives it back); 'G' kept it for pick-up,
-- released from the counter. The receptor document the counter checked travels with the order.
ALTER TABLE pedidos_enc
    ADD COLUMN cierre_pos          char(1) CHECK (cierre_pos IN ('F', 'G')),
    ADD COLUMN feidtipodocumento   text REFERENCES fe_tipos_documento,
    ADD COLUMN fenumerodocumento   text;

-- The held orders a counter may take over, per series.
CREATE INDEX pedidos_pos_abiertos ON pedidos_enc (serie, numero)
    WHERE pos AND estado IN ('P', 'E', 'R', 'A') AND lockcode IS NULL;
