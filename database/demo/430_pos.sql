-- The retail counter: a second terminal for two-counter tests (README tells how to bind it), batches
-- whose counter barcodes are easy to type (presentation, 6-digit batch, any last character, e.g.
-- 10001900001X), the ERP codes of a few presentations and a few counter customers, one of them with the
-- El Salvador tax-credit data. Every general-list line already has its minimum price (cost x 1.20 with VAT).
INSERT INTO ventas_pos (idpos, idequipo, nombre, serie, idbodega, idcaja) VALUES
    (2, 'MOSTRADOR2', 'MOSTRADOR CENTRAL 2', 'POS', '02', 1);

INSERT INTO lotes (idlote, idpresentacion, numero_lote, fecha_produccion, fecha_vencimiento) VALUES
    (900001, 10001, 'MOS-10001-A', '2026-09-01', '2028-09-01'),
    (900002, 10002, 'MOS-10002-A', '2026-09-01', '2028-09-01'),
    (900003, 10003, 'MOS-10003-A', '2026-10-01', NULL),
    (900004, 10010, 'MOS-10010-A', NULL, NULL),
    (900005, 10101, 'MOS-10101-A', '2026-11-15', '2027-05-15');
INSERT INTO existencias (idbodega, idpresentacion, idlote, existencia, reserva)
SELECT '02', l.idpresentacion, l.idlote, 200, CASE WHEN l.idlote = 900002 THEN 20 ELSE 0 END
  FROM lotes l WHERE l.idlote BETWEEN 900001 AND 900005;
-- One batch with a few units, to see the stock refusal at the counter.
UPDATE existencias SET existencia = 3 WHERE idlote = 900004;

UPDATE presentaciones SET itemcode = 'SAP-' || idpresentacion WHERE idpresentacion IN (10001, 10002, 10003, 10010, 10101);

INSERT INTO clientes (idcliente, nombre, razonsocial, direccion, telefono, nit, mail, idvendedor, pos, tcliente, nrc,
                      agenteperceptor, feidtipodocumento, fenumerodocumento, idusuariocrea)
VALUES
    ('M000001', 'JUAN PEREZ LOPEZ', 'PEREZ LOPEZ Y CIA', '3 CALLE 4-56 ZONA 1, GUATEMALA', '5555-1234', '4455667-5',
     'juan@perez.test', '001', true, 1, '123456-7', 'S', 'NIT', '44556671', 'admin'),
    ('M000002', 'MARIA GOMEZ', NULL, 'CIUDAD', '5555-9876', 'C/F', NULL, '001', true, 2, NULL, 'N', NULL, NULL, 'admin'),
    ('M000003', 'TALLER EL RAPIDO', 'SERVICIOS EL RAPIDO, S.A.', 'KM 14 CARRETERA A EL SALVADOR', '6644-3322', '1122334-0',
     'taller@rapido.test', '002', true, 3, NULL, 'N', 'NIT', '11223345', 'admin');
SELECT setval('clientes_mostrador_correlativo', 3) \g /dev/null
