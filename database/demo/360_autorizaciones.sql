-- Pre-invoicing and approvals in the demo. The taxpayer look-up is the simulator tools/nitsim, which
-- scripts/run starts and writes into NitServicio; the look-up account's key is drawn at load time (the
-- simulator takes any account), so no key is written in a file.
-- Orders: ventas1's PA-2 (in entry) has a line priced below its minimum, so pre-invoicing it asks the
-- price approval; PA-3 waits for its prices, PA-4 for its credit, PA-11 for both. super1 holds VM1 and
-- VM2; the sellers (ventas1, ventas2) hold neither.
INSERT INTO parametros (parametro, valor, descripcion) VALUES
    ('NitServicio', 'http://127.0.0.1:18091/ServiciosIngface/ingfaceWsServices?wsdl', 'Consulta de contribuyentes (NIT)'),
    ('NitNamespace', 'http://listener.ingface.com/', 'Espacio de nombres de la consulta de contribuyentes'),
    ('NitUsuario', 'MORAVEL_DEMO', 'Usuario de la consulta de contribuyentes'),
    ('NitClave', upper(encode(gen_random_bytes(32), 'hex')), 'Llave de la consulta de contribuyentes');

-- PA-11: PA-3's customer and lines again.
INSERT INTO pedidos_enc (serie, numero, fecha, idcliente, tnombre, tnit, tdireccion, idtipopago, dias, idusuario, entrega,
                         fecha_entrega, instrucciones, idmoneda, idtipoprecio, pimpuesto, idvendedor, idtipoentrega, estado)
SELECT 'PA', 11, fecha + interval '3 hours', idcliente, tnombre, tnit, tdireccion, idtipopago, dias, idusuario, entrega,
       fecha_entrega, 'LLAMAR ANTES DE ENTREGAR', idmoneda, idtipoprecio, pimpuesto, idvendedor, idtipoentrega, 'E'
  FROM pedidos_enc WHERE serie = 'PA' AND numero = 3;
INSERT INTO pedidos_det (serie, numero, idpresentacion, idarticulo, idlote, idbodega, idtipoprecio, pimpuesto, idlistaprecios,
                         cantidad, precio_sistema, precio_final, moneda_v, moneda_p, total, idusuario, fecha)
SELECT 'PA', 11, idpresentacion, idarticulo, idlote, idbodega, idtipoprecio, pimpuesto, idlistaprecios, cantidad * 40,
       precio_sistema, precio_final, moneda_v, moneda_p, round(cantidad * 40 * precio_final, 2), idusuario, fecha + interval '3 hours'
  FROM pedidos_det WHERE serie = 'PA' AND numero = 3 ORDER BY idtabla;
UPDATE series_pedidos SET correlativo = greatest(correlativo, 11) WHERE serie = 'PA';

-- The first line of PA-2, PA-3 and PA-11 sold 15 % under the list price (the general list has no
-- minimum of its own, so its price is the minimum).
UPDATE pedidos_det d SET precio_final = round(d.precio_sistema * 0.85, 2), total = round(d.cantidad * round(d.precio_sistema * 0.85, 2), 2)
 WHERE d.idtabla IN (SELECT min(idtabla) FROM pedidos_det WHERE serie = 'PA' AND numero IN (2, 3, 11) GROUP BY numero);
UPDATE pedidos_enc h SET total = s.total, subtotal = round(s.total / 1.12, 2), iva = s.total - round(s.total / 1.12, 2)
  FROM (SELECT serie, numero, sum(total) AS total FROM pedidos_det GROUP BY serie, numero) s
 WHERE h.serie = s.serie AND h.numero = s.numero AND h.serie = 'PA' AND h.numero IN (2, 3, 11);

UPDATE pedidos_enc SET reqprecio = numero IN (3, 11), reqcredito = numero IN (4, 11),
                       fecha_prefactura = fecha + interval '40 minutes', idusuarioprefactura = idusuario
 WHERE serie = 'PA' AND numero IN (3, 4, 11);
