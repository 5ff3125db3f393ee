-- Special price lists: the volume a customer agreed for a special line (kilograms per month and in
-- total over the line's validity), which the consumption window measures against what was invoiced.
ALTER TABLE listas_precios_det
    ADD COLUMN kgmensual numeric(18,4),
    ADD COLUMN kgtotal numeric(18,4);
