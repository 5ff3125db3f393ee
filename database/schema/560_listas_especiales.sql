-- Special price lists: the volume a customer agreed for a special line (kilograms per month and in
-- total over the line's validity), which the consumption window measures against what was invoiced.
ALTER TABLE listas_precios_det
    ADD COLUMN kgmensual numeric(18,4),
    ADD COLUMN kgtotal numeric(18,4);

-- A negotiated-price agreement is filed in its customer's own special list: the one list made for
-- that customer alone (idcliente_propio), created at the first agreement.
ALTER TABLE listas_precios ADD COLUMN idcliente_propio text UNIQUE REFERENCES clientes ON DELETE SET NULL;
