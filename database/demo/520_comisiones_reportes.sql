-- The commission reports in the demo: the invoice transactions are the receivables charges the collections'
-- filter lists under "Cargos" (RCA-1 of December paid R98-1 through FR98); the stores' view needs nothing
-- more than the invoices of the agencies' series.
UPDATE sistema_xop.cxc_transacciones SET tipo = 'C' WHERE tipo2 = 'F' AND tipo IS NULL;
