-- Order entry in the demo: the export series PE (invoiced in dollars by FCAM, without tax) and the
-- back-order series BO; customers that show the tax-exempt answers (00013 exempt with its kind, 00014
-- exempt without one, 00016 a kind but not exempt), an intercompany customer (00151, two destination
-- warehouses); and orders in the states the list shows besides P, E and A: PA-9 refused on credit,
-- PA-10 invoiced, and the back order BO-1.
INSERT INTO series_pedidos (serie, descripcion, correlativo, lineas, largo, formato, tipo, reservas, maxdenabled, maxd, idusuariocrea) VALUES
    ('PE', 'PEDIDOS DE EXPORTACION', 1, 30, 11, 1, 'VTA', 'N', 'N', 0, 'admin'),
    ('BO', 'PEDIDOS BACK ORDER', 1, 50, 11, 1, 'VTA', 'N', 'N', 0, 'admin');
INSERT INTO series_pedidos_bodegas (serie, idbodega) VALUES ('PE', '01'), ('BO', '01');
INSERT INTO series_pedidos_usuarios (serie, idusuario) VALUES
    ('PE', 'admin'), ('PE', 'ventas1'), ('PE', 'super1'),
    ('BO', 'admin'), ('BO', 'ventas1'), ('BO', 'ventas2'), ('BO', 'super1');
-- The export exchange-bill series invoices the export orders.
UPDATE series_facturas SET serie_pedido = 'PE' WHERE serie = 'FCAM';

UPDATE clientes SET excento = 'S', fel = 1 WHERE idcliente = '00013';
UPDATE clientes SET excento = 'S', fel = NULL WHERE idcliente = '00014';
UPDATE clientes SET excento = 'N', fel = 2 WHERE idcliente = '00016';
INSERT INTO parametros (parametro, valor, descripcion) VALUES ('InterC01', '00151', 'Cliente intercompania (bodegas destino)');
INSERT INTO bodegasic (idcliente, idbodega, nombre) VALUES
    ('00151', 'SV01', 'BODEGA SAN SALVADOR'), ('00151', 'HN01', 'BODEGA SAN PEDRO SULA');

INSERT INTO pedidos_enc (serie, numero, fecha, idcliente, tnombre, tnit, tdireccion, idtipopago, dias, idusuario, entrega,
                         fecha_entrega, idmoneda, idtipoprecio, pimpuesto, idvendedor, idtipoentrega, tipo, estado,
                         autcredito, idusuariocredito, fecha_credito, liberacion, serie_f, numero_f)
SELECT 'PA', x.numero, x.fecha, c.idcliente, c.nombre, c.nit, c.direccion, 1, c.dias, 'ventas1', c.direccion, x.fecha::date,
       'Q', 'I', 12, c.idvendedor, 2, '', x.estado, x.autcredito, x.usuario, x.decidido, x.liberacion, x.serie_f, x.numero_f
  FROM (VALUES (9, timestamp '2026-12-15 10:00', '00022', 'R', 'N', 'super1', timestamp '2026-12-15 15:00', NULL::timestamp,
                NULL, NULL::integer),
               (10, timestamp '2026-12-14 09:30', '00033', 'F', NULL, NULL, NULL, timestamp '2026-12-14 11:00', 'FEL', 598))
       AS x(numero, fecha, idcliente, estado, autcredito, usuario, decidido, liberacion, serie_f, numero_f)
  JOIN clientes c ON c.idcliente = x.idcliente;
INSERT INTO pedidos_enc (serie, numero, fecha, idcliente, tnombre, tnit, tdireccion, idtipopago, dias, idusuario, entrega,
                         fecha_entrega, idmoneda, idtipoprecio, pimpuesto, idvendedor, idtipoentrega, tipo, estado)
SELECT 'BO', 1, timestamp '2026-12-16 11:00', c.idcliente, c.nombre, c.nit, c.direccion, 1, c.dias, 'ventas1', c.direccion,
       date '2026-12-30', 'Q', 'I', 12, c.idvendedor, 1, 'B', 'P'
  FROM clientes c WHERE c.idcliente = '00044';
INSERT INTO pedidos_det (serie, numero, idpresentacion, idarticulo, idlote, idbodega, idtipoprecio, pimpuesto, idlistaprecios,
                         cantidad, precio_sistema, precio_final, moneda_v, moneda_p, total, idusuario, fecha)
SELECT o.serie, o.numero, e.idpresentacion, p.idarticulo, e.idlote, '01', 'I', 12, 0, 4, d.precio, d.precio, 'Q', 'Q',
       round(4 * d.precio, 2), 'ventas1', o.fecha + interval '5 minutes'
  FROM pedidos_enc o
  JOIN LATERAL (SELECT idpresentacion, idlote FROM existencias WHERE idbodega = '01' AND existencia - reserva >= 20
                 ORDER BY idpresentacion, idlote OFFSET o.numero * 13 LIMIT 1) e ON true
  JOIN presentaciones p ON p.idpresentacion = e.idpresentacion
  JOIN listas_precios_det d ON d.idlistaprecios = 0 AND d.idzona = 0 AND d.idpresentacion = e.idpresentacion
 WHERE (o.serie = 'PA' AND o.numero IN (9, 10)) OR (o.serie = 'BO' AND o.numero = 1);
UPDATE pedidos_enc h SET total = s.total, subtotal = round(s.total / 1.12, 2), iva = s.total - round(s.total / 1.12, 2)
  FROM (SELECT serie, numero, sum(total) AS total FROM pedidos_det GROUP BY serie, numero) s
 WHERE h.serie = s.serie AND h.numero = s.numero AND ((h.serie = 'PA' AND h.numero IN (9, 10)) OR h.serie = 'BO');
UPDATE series_pedidos SET correlativo = 11 WHERE serie = 'PA';
UPDATE series_pedidos SET correlativo = 2 WHERE serie = 'BO';
