-- Prices the demo shows in order entry, quotations and the counter: 12000 has no price anywhere (no
-- candidate), the general list prices 11998 at 0 (a candidate that cannot be sold), list 1 gets a
-- line that expired in June, list 2 sells twenty presentations in dollars to every customer and list
-- 3 is the online store's, bound to the distributors. Region 2 customers (the west) pay the general
-- list's region-2 prices where it has them. Each family keeps a minimum margin over cost.
DELETE FROM listas_precios_det WHERE idpresentacion = 12000;
UPDATE listas_precios_det SET precio = 0, preciominimo = 0 WHERE idlistaprecios = 0 AND idpresentacion = 11998;
INSERT INTO listas_precios_det (idlistaprecios, idpresentacion, idzona, precio, desde, vence, estado, idusuariocrea,
                                idusuarioautoriza, fechaautoriza)
SELECT 1, d.idpresentacion, 0, round(d.precio * 0.90, 2), date '2025-07-01', date '2026-06-30', 'A', 'super1', 'admin',
       timestamp '2025-07-01 09:00'
  FROM listas_precios_det d WHERE d.idlistaprecios = 0 AND d.idzona = 0 AND d.idpresentacion = 10006;

INSERT INTO listas_precios (idlistaprecios, sistema, descripcion, idmoneda, estado, todos, online, idusuariocrea) VALUES
    (2, 0, 'LISTA EXPORTACION DOLARES', 'USD', 'A', 'S', 0, 'admin'),
    (3, 0, 'LISTA TIENDA EN LINEA', 'Q', 'A', 'N', 1, 'admin');
SELECT setval('listas_precios_correlativo', 3) \g /dev/null
INSERT INTO listas_precios_det (idlistaprecios, idpresentacion, idzona, precio, desde, vence, estado, idusuariocrea,
                                idusuarioautoriza, fechaautoriza)
SELECT 2, d.idpresentacion, 0, round(d.precio / 7.66 * 0.97, 2), date '2026-01-01', NULL, 'A', 'super1', 'admin',
       timestamp '2026-01-05 09:00'
  FROM listas_precios_det d WHERE d.idlistaprecios = 0 AND d.idzona = 0 AND d.idpresentacion BETWEEN 10001 AND 10020;
INSERT INTO listas_precios_det (idlistaprecios, idpresentacion, idzona, precio, desde, vence, estado, idusuariocrea,
                                idusuarioautoriza, fechaautoriza)
SELECT 3, d.idpresentacion, 0, round(d.precio * 0.92, 2), date '2026-01-01', NULL, 'A', 'super1', 'admin',
       timestamp '2026-01-05 09:00'
  FROM listas_precios_det d WHERE d.idlistaprecios = 0 AND d.idzona = 0 AND d.idpresentacion BETWEEN 10001 AND 10010;
INSERT INTO listas_precios_clientes (idlistaprecios, idcliente, idusuariocrea)
SELECT 3, idcliente, 'admin' FROM clientes WHERE distribuidor = 'S';

UPDATE familias SET margen_minimo = 15 + (idfamilia % 3) * 5;
