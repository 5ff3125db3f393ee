-- Special list 1: agreed volumes on its authorized line, three pending lines priced under cost
-- (waiting for a supervisor), and a pending line over a presentation whose general price is 0.
UPDATE listas_precios_det SET kgmensual = 500, kgtotal = 6000
 WHERE idlistaprecios = 1 AND idpresentacion = 10006 AND idzona = 0;
INSERT INTO listas_precios_det (idlistaprecios, idpresentacion, idzona, precio, descuento, desde, vence, estado, idusuariocrea)
SELECT 1, p.idpresentacion, 0, round(p.costo * 0.95, 2), 0, date '2026-07-01', date '2027-06-30', 'P', 'super1'
  FROM presentaciones p WHERE p.idpresentacion BETWEEN 10030 AND 10032 AND p.costo > 0
ON CONFLICT DO NOTHING;
INSERT INTO listas_precios_det (idlistaprecios, idpresentacion, idzona, precio, descuento, estado, idusuariocrea)
SELECT 1, p.idpresentacion, 0, round(p.costo * 1.30, 2), 0, 'P', 'super1'
  FROM presentaciones p WHERE p.idpresentacion = 11998
ON CONFLICT DO NOTHING;
