-- What the article queries show beyond stock: the purchase orders' state for the goods on their way,
-- two months of price and cost changes on the first presentations of the general list, and a
-- regulated industrial chemical with one excepted customer.
UPDATE transito t
   SET fecha_orden = t.fecha_estimada - 45, estatus = 'EN TRANSITO', ppagado = 50, terminopago = 'CREDITO 30 DIAS',
       notasestatus = 'SALIO DE PUERTO DE ORIGEN', notasinternas = 'CONFIRMAR FECHA CON EL PROVEEDOR';

INSERT INTO listas_precios_historial (idtabla, idlistaprecios, idpresentacion, idzona, precio_anterior, precio_nuevo,
                                      minimo_anterior, minimo_nuevo, idusuario, fecha, notas, origen)
SELECT d.idtabla, 0, d.idpresentacion, d.idzona, round(d.precio * 0.92, 2), round(d.precio * 0.96, 2), d.preciominimo,
       d.preciominimo, 'admin', timestamp '2026-10-15 09:30' + (d.idpresentacion % 10) * interval '1 hour',
       'AJUSTE DE OCTUBRE POR COSTO DEL PROVEEDOR', 'H'
  FROM listas_precios_det d
 WHERE d.idlistaprecios = 0 AND d.idzona = 0 AND d.idpresentacion IN (SELECT p.idpresentacion FROM presentaciones p ORDER BY 1 LIMIT 20)
UNION ALL
SELECT d.idtabla, 0, d.idpresentacion, d.idzona, round(d.precio * 0.96, 2), d.precio, d.preciominimo, d.preciominimo, 'super1',
       timestamp '2026-11-20 15:00' + (d.idpresentacion % 10) * interval '1 hour', 'AJUSTE DE NOVIEMBRE', 'H'
  FROM listas_precios_det d
 WHERE d.idlistaprecios = 0 AND d.idzona = 0 AND d.idpresentacion IN (SELECT p.idpresentacion FROM presentaciones p ORDER BY 1 LIMIT 20);

INSERT INTO presentaciones_costos_historial (idpresentacion, costo_anterior, costo_nuevo, idusuario, fecha, origen)
SELECT p.idpresentacion, round(p.costo * 0.9, 6), round(p.costo * 0.95, 6), 'admin', timestamp '2026-10-10 08:00', 'T'
  FROM (SELECT * FROM presentaciones ORDER BY idpresentacion LIMIT 20) p
UNION ALL
SELECT p.idpresentacion, round(p.costo * 0.95, 6), p.costo, 'admin', timestamp '2026-11-12 08:00', 'T'
  FROM (SELECT * FROM presentaciones ORDER BY idpresentacion LIMIT 20) p;

INSERT INTO regulados (idarticulo, idtipoarticulo, maximo, dias, idusuariocrea, fechacrea)
SELECT a.idarticulo, a.idfamilia, 50, 30, 'admin', timestamp '2026-09-01 10:00'
  FROM articulos a WHERE a.idfamilia = 40 ORDER BY a.idarticulo LIMIT 1;
INSERT INTO regulados_excepciones (idregulado, idcliente, tipo, idusuariocrea, fechacrea)
SELECT r.idregulado, (SELECT c.idcliente FROM clientes c ORDER BY c.idcliente LIMIT 1), 'C', 'admin', timestamp '2026-09-01 10:05'
  FROM regulados r ORDER BY r.idregulado LIMIT 1;
