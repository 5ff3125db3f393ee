-- Credit and debit notes at the counter of receivables: the electronic operation of a note transaction,
-- and the notes a user is still building.

-- The electronic document a note transaction issues ('NCRE', 'NDEB', 'NABN'); a transaction without one
-- issues no electronic note and the reprint does not offer it.
ALTER TABLE sistema_xop.cxc_transacciones ADD COLUMN eoperacion text;

-- The lines of a note change only while its user builds it; the note procedures find those by user.
CREATE INDEX ventasnotacredito_en_curso ON ventasnotacredito (idusuario) WHERE estado = 'B';
