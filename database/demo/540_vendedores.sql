-- Sales force: two sellers whose codes keep their zeros, each with a portfolio of 20 customers; the
-- goals of 2025, closed by the year's cuts (those of 2026 stay pending); commission rates on every
-- customer and on single customers.
INSERT INTO vendedores (idvendedor, nombre, email, telefonos, movil, estado, idsegmentovta, idcanalvta, idagencia, idusuariocrea) VALUES
    ('0006', 'MARIA JOSE RECINOS', 'mrecinos@moravel.com.gt', '2222-3344 EXT 104', '5511-0006', 'A', 1, 1, 1, 'admin'),
    ('00007', 'PEDRO ALVARADO SIC', 'palvarado@moravel.com.gt', '7765-4321 EXT 202', '5511-0007', 'A', 2, 2, 2, 'admin');
INSERT INTO supervisores_vendedores (idsupervisor, idvendedor, idusuariocrea) VALUES ('005', '0006', 'admin');

UPDATE clientes SET idvendedor = '0006' WHERE idcliente BETWEEN '00161' AND '00180';
UPDATE clientes SET idvendedor = '00007' WHERE idcliente BETWEEN '00181' AND '00200';
INSERT INTO clientes_vendedores_adicionales (idcliente, idvendedor, idusuariocrea) VALUES
    ('00161', '001', 'admin'), ('00162', '001', 'admin'), ('00181', '002', 'admin');

INSERT INTO vendedores_metas (idvendedor, mes, anio, meta, tabla, idusuario, fecha, estado)
SELECT v.idvendedor, m, 2025, 18000 + m * 900, CASE WHEN v.supervisor THEN 'SUPERVISORES' ELSE 'GENERAL' END, 'admin',
       make_timestamp(2024, 12, 15, 9, 30, 0), 'C'
FROM vendedores v CROSS JOIN generate_series(1, 12) AS m
WHERE v.estado = 'A' AND v.idvendedor IN ('001', '002', '003', '004', '005');

INSERT INTO vendedores_comisiones (idvendedor, desde, hasta, comision, idcliente, idusuariocrea, fechacrea)
SELECT v.idvendedor, make_date(2026, 1, 1), make_date(2026, 6, 30), v.pcomision, NULL, 'admin', make_timestamp(2025, 12, 20, 10, 0, 0)
FROM vendedores v WHERE v.idvendedor IN ('001', '002', '003', '004')
UNION ALL
SELECT v.idvendedor, make_date(2026, 7, 1), make_date(2026, 12, 31), v.pcomision + 0.25, NULL, 'admin', make_timestamp(2026, 6, 25, 10, 0, 0)
FROM vendedores v WHERE v.idvendedor IN ('001', '002', '003', '004');
INSERT INTO vendedores_comisiones (idvendedor, desde, hasta, comision, idcliente, idusuariocrea, fechacrea) VALUES
    ('001', '2026-07-01', '2026-12-31', 3.5, '00005', 'admin', '2026-06-25 10:30:00'),
    ('002', '2026-01-01', '2026-12-31', 1.25, '00010', 'admin', '2025-12-20 11:00:00'),
    ('0006', '2026-01-01', '2026-12-31', 2, NULL, 'admin', '2025-12-20 11:30:00');
