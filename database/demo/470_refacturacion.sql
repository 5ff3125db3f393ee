-- Re-invoicing: the menu opens this company's own wizard for VM15 only while the key SAP does not
-- exist (its value is not read), so the demo, which keeps receivables here, goes without it. The series
-- to re-invoice are FELO (format 249, certified at the demo's certifier, its credit note under JW01)
-- and B (format 6, a pre-printed form).
DELETE FROM parametros WHERE parametro = 'SAP';
