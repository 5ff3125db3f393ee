-- The reprint chooser in the demo: the pre-printed series R98 (format 98, 11 inches, printer and offsets
-- in [R98] of Vexa.ini) with R98-1, paid at the desk in dollars and by cheque, with its cash receipt
-- RCA-1, and R98-2 on credit, which has none. Their orders are PR-1 and PR-2.
INSERT INTO series_pedidos (serie, descripcion, correlativo, lineas, largo, formato, tipo, reservas, maxdenabled, maxd, idusuariocrea)
VALUES ('PR', 'PEDIDOS CON FACTURA PREIMPRESA 98', 3, 26, 11, 1, 'VTA', 'N', 'N', 0, 'admin');
INSERT INTO series_pedidos_bodegas (serie, idbodega) VALUES ('PR', '01');
INSERT INTO series_pedidos_usuarios (serie, idusuario) SELECT 'PR', u FROM unnest(ARRAY['admin', 'ventas1', 'factura1']) AS u;

INSERT INTO sistema_xop.cxc_transacciones (codigo, descripcion, tipo2, moneda, serie, correlativo) VALUES
    ('FR98', 'FACTURAS PREIMPRESAS FORMATO 98', 'F', 'Q', NULL, 1);
INSERT INTO sistema_xop.cxc_transacciones (codigo, descripcion, tipo, tipo2, serie, correlativo)
VALUES ('RCA', 'RECIBOS DE CAJA', 'R', 'R', 'RC', 1)
ON CONFLICT (codigo) DO NOTHING;
INSERT INTO series_facturas (serie, descripcion, correlativo, cxc_transaccion, idmoneda, serie_pedido, formato, largo, tipor, anula,
                             checklist, tipo, razonsocial, nombrecomercial, direccion, municipio, departamento, nit, face,
                             idagencia, establecimiento, ccnc, ccna, idusuariocrea)
VALUES ('R98', 'FACTURA PREIMPRESA FORMATO 98', 3, 'FR98', 'Q', 'PR', 98, 11, 'SVTA', 'D', 'N', 'T',
        'DISTRIBUIDORA MORAVEL, SOCIEDAD ANONIMA', 'DISTRIBUIDORA MORAVEL', '12 CALLE 4-55 ZONA 9', 'GUATEMALA', 'GUATEMALA',
        '1234567-8', 'N', 1, 1, 'NCR', 'NAB', 'admin');
INSERT INTO series_facturas_usuarios (serie, idusuario) SELECT 'R98', u FROM unnest(ARRAY['admin', 'factura1']) AS u;
INSERT INTO ventasagencias_series VALUES (1, 'R98');

-- PR-1 for a cash customer, PR-2 for one on 30 days; three lines each.
INSERT INTO pedidos_enc (serie, numero, fecha, idcliente, tnombre, tnit, tdireccion, idtipopago, dias, idusuario, entrega,
                         fecha_entrega, idmoneda, idtipoprecio, pimpuesto, idvendedor, idtipoentrega, tipo, estado, liberacion,
                         serie_f, numero_f)
SELECT 'PR', x.numero, x.fecha, c.idcliente, c.nombre, c.nit, c.direccion, x.tipopago, x.dias, 'ventas1', c.direccion, x.fecha::date,
       'Q', 'I', 12, c.idvendedor, 1, '', 'F', x.fecha + interval '1 hour', 'R98', x.numero
  FROM (VALUES (1, timestamp '2026-12-15 09:00', '00010', 1, 0), (2, timestamp '2026-12-15 10:30', '00021', 3, 30))
       AS x(numero, fecha, idcliente, tipopago, dias)
  JOIN clientes c ON c.idcliente = x.idcliente;
INSERT INTO pedidos_det (serie, numero, idpresentacion, idarticulo, idlote, idbodega, idtipoprecio, pimpuesto, idlistaprecios,
                         cantidad, precio_sistema, precio_final, moneda_v, moneda_p, total, idusuario, fecha)
SELECT o.serie, o.numero, e.idpresentacion, p.idarticulo, e.idlote, '01', 'I', 12, 0, k + 1, d.precio, d.precio, 'Q', 'Q',
       round((k + 1) * d.precio, 2), 'ventas1', o.fecha + k * interval '2 minutes'
  FROM pedidos_enc o
 CROSS JOIN generate_series(1, 3) AS k
  JOIN LATERAL (SELECT idpresentacion, idlote FROM existencias WHERE idbodega = '01' AND existencia - reserva >= 20
                 ORDER BY idpresentacion, idlote OFFSET o.numero * 29 + k * 7 LIMIT 1) e ON true
  JOIN presentaciones p ON p.idpresentacion = e.idpresentacion
  JOIN listas_precios_det d ON d.idlistaprecios = 0 AND d.idzona = 0 AND d.idpresentacion = e.idpresentacion
 WHERE o.serie = 'PR'
 ORDER BY o.numero, k;
UPDATE pedidos_enc h SET total = s.total, subtotal = round(s.total / 1.12, 2), iva = s.total - round(s.total / 1.12, 2)
  FROM (SELECT serie, numero, sum(total) AS total FROM pedidos_det GROUP BY serie, numero) s
 WHERE h.serie = s.serie AND h.numero = s.numero AND h.serie = 'PR';

INSERT INTO facturas_enc (serie, numero, fecha, idcliente, tnombre, tnit, tdireccion, idvendedor, idmoneda, idtipopago, dias, vence,
                          pimpuesto, subtotal, iva, total, saldo, serie_p, numero_p, idusuario)
SELECT 'R98', o.numero, o.fecha + interval '1 hour', o.idcliente, o.tnombre, o.tnit, o.tdireccion, o.idvendedor, 'Q', o.idtipopago,
       o.dias, (o.fecha + interval '1 hour')::date + o.dias, 12, o.subtotal, o.iva, o.total,
       CASE WHEN o.dias = 0 THEN 0 ELSE o.total END, o.serie, o.numero, 'factura1'
  FROM pedidos_enc o WHERE o.serie = 'PR' ORDER BY o.numero;
INSERT INTO facturas_det (serie, numero, linea, idpresentacion, idarticulo, descripcion, presentacion, idlote, idbodega, cantidad,
                          precio, subtotal, iva, total, costo)
SELECT 'R98', d.numero, row_number() OVER (PARTITION BY d.numero ORDER BY d.idtabla), d.idpresentacion, d.idarticulo, a.descripcion,
       p.presentacion, d.idlote, d.idbodega, d.cantidad, d.precio_final, round(d.total / 1.12, 2), d.total - round(d.total / 1.12, 2),
       d.total, 0
  FROM pedidos_det d
  JOIN presentaciones p ON p.idpresentacion = d.idpresentacion
  JOIN articulos a ON a.idarticulo = d.idarticulo
 WHERE d.serie = 'PR';

-- R98-1: USD 10.00 in cash at the day's rate, the rest by a cheque, on one receipt.
INSERT INTO recibos_caja (cctran, ccnum, idcaja, idcliente, valor, idusuario, fecha)
SELECT 'RCA', 1, 1, f.idcliente, f.total, 'factura1', f.fecha FROM facturas_enc f WHERE f.serie = 'R98' AND f.numero = 1;
INSERT INTO recibos_caja_documentos (cctran, ccnum, serie, numero, serie_f, numero_f, valor)
SELECT 'RCA', 1, 'PR', 1, 'R98', 1, f.total FROM facturas_enc f WHERE f.serie = 'R98' AND f.numero = 1;
INSERT INTO cobros (serie, numero, idtipopago, idmoneda, pago, tasa, total, banco, numero_ch, idcaja, idusuario, fecha, serie_f,
                    numero_f, forma, cctran, ccnum)
SELECT 'PR', 1, 1, x.moneda, x.pago, x.tasa, x.total, x.banco, x.cheque, 1, 'factura1', f.fecha - interval '5 minutes', 'R98', 1,
       x.forma, 'RCA', 1
  FROM facturas_enc f
 CROSS JOIN LATERAL (SELECT t.tasa FROM tasas_cambio t WHERE t.idmoneda = 'USD' AND t.fecha <= f.fecha ORDER BY t.fecha DESC LIMIT 1) u
 CROSS JOIN LATERAL (VALUES ('EF', 'USD', 10::numeric, u.tasa, round(10 * u.tasa, 2), NULL, NULL),
                            ('CH', 'Q', f.total - round(10 * u.tasa, 2), 1::numeric, f.total - round(10 * u.tasa, 2), '1', '004512'))
       AS x(forma, moneda, pago, tasa, total, banco, cheque)
 WHERE f.serie = 'R98' AND f.numero = 1;
UPDATE sistema_xop.cxc_transacciones SET correlativo = greatest(correlativo, 2) WHERE codigo = 'RCA';

CALL ajustar_secuencias();
