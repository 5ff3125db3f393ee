-- Commissions: each seller's rate, the goal tables, the sales rate and goals of the invoiced months.
-- The history's paid invoices (no balance left) are what a cut takes.
UPDATE vendedores SET pcomision = CASE WHEN supervisor THEN 0.5 ELSE 1.5 + (right(idvendedor, 1)::integer % 3) * 0.5 END
WHERE idvendedor ~ '^[0-9]+$';

INSERT INTO ventascomisionestablas (tabla, metadesde, metahasta, margen, margenmayor, margenmenorigual) VALUES
    ('GENERAL', 0, 79.9999, 0, 0, 0),
    ('GENERAL', 80, 99.9999, 10, 1, 0.5),
    ('GENERAL', 100, 119.9999, 15, 2, 1.25),
    ('GENERAL', 120, 9999, 20, 2.5, 1.5),
    ('SUPERVISORES', 0, 89.9999, 0, 0, 0),
    ('SUPERVISORES', 90, 9999, 8, 0.75, 0.5);

INSERT INTO ventascomisiones_tasas (mes, anio, tasa, idusuario, fecha)
SELECT m, 2026, 7.70 + m * 0.01, 'admin', make_timestamp(2026, m, 28, 9, 0, 0) FROM generate_series(7, 12) AS m;

INSERT INTO vendedores_metas (idvendedor, mes, anio, meta, tabla, idusuario)
SELECT v.idvendedor, m, 2026, 20000 + m * 1000, CASE WHEN v.supervisor THEN 'SUPERVISORES' ELSE 'GENERAL' END, 'admin'
FROM vendedores v CROSS JOIN generate_series(7, 12) AS m
WHERE v.estado = 'A';
