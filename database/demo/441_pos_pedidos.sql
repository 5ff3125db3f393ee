-- Held counter orders, so F9 on the counter lists something: POS-1 kept for pick-up by MARIA GOMEZ,
-- POS-2 of TALLER EL RAPIDO refused at the close because a line is under its minimum price (waiting for
-- super1's price approval).
INSERT INTO pedidos_enc (serie, numero, fecha, idcliente, tnombre, tnit, tdireccion, idtipopago, dias, idusuario, idmoneda,
                         idtipoprecio, pimpuesto, idvendedor, estado, pos, idpos, idcaja, cierre_pos, reqprecio,
                         fecha_prefactura, idusuarioprefactura)
SELECT 'POS', x.numero, x.fecha, c.idcliente, c.nombre, c.nit, c.direccion, x.pago, 0, 'ventas1', 'Q', 'I', 12, '001',
       x.estado, true, 1, 1, x.cierre, x.estado = 'E', CASE WHEN x.estado = 'E' THEN x.fecha + interval '10 minutes' END,
       CASE WHEN x.estado = 'E' THEN 'ventas1' END
  FROM (VALUES (1, timestamp '2026-12-16 09:15', 'M000002', 1, 'P', 'G'),
               (2, timestamp '2026-12-16 16:40', 'M000003', 6, 'E', NULL))
       AS x(numero, fecha, idcliente, pago, estado, cierre)
  JOIN clientes c ON c.idcliente = x.idcliente;
INSERT INTO pedidos_det (serie, numero, idpresentacion, idarticulo, idlote, idbodega, idtipoprecio, pimpuesto, idlistaprecios,
                         cantidad, precio_sistema, precio_final, moneda_v, moneda_p, total, idusuario, fecha)
SELECT 'POS', x.numero, x.idpresentacion, p.idarticulo, x.idlote, '02', 'I', 12, 0, x.cantidad, d.precio, x.precio, 'Q', 'Q',
       round(x.cantidad * x.precio, 2), 'ventas1', timestamp '2026-12-16 09:00' + x.numero * interval '7 hours'
  FROM (VALUES (1, 10001, 900001, 2, NULL::numeric), (1, 10003, 900003, 1, NULL), (2, 10101, 900005, 3, 0.5)) AS x0(numero, idpresentacion, idlote, cantidad, factor)
  JOIN listas_precios_det d ON d.idlistaprecios = 0 AND d.idzona = 0 AND d.idpresentacion = x0.idpresentacion
  CROSS JOIN LATERAL (SELECT x0.numero, x0.idpresentacion, x0.idlote, x0.cantidad,
                             CASE WHEN x0.factor IS NULL THEN d.precio ELSE round(d.preciominimo * x0.factor, 2) END AS precio) x
  JOIN presentaciones p ON p.idpresentacion = x.idpresentacion;
UPDATE pedidos_enc h SET total = s.total, subtotal = round(s.total / 1.12, 2), iva = s.total - round(s.total / 1.12, 2)
  FROM (SELECT numero, sum(total) AS total FROM pedidos_det WHERE serie = 'POS' GROUP BY numero) s
 WHERE h.serie = 'POS' AND h.numero = s.numero;
UPDATE series_pedidos SET correlativo = 3 WHERE serie = 'POS';
