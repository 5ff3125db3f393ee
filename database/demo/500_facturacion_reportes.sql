-- The invoicing report's cases in December 2026, on FEL-601 on (clerk factura2): a sale to the tax-exempt
-- customer 00013 (no tax), one with an exempt article beside a taxed one, two with discounted lines (on
-- credit and in cash), one cancelled after it was voided at the certifier, one cancelled that never
-- certified, and one the certifier refused, with its answer in the exchange log. Together with the
-- history and FCAM-1 in dollars, every report type of the invoicing report has rows for December.

-- An article no order or invoice of the demo uses is sold without VAT.
UPDATE articulos SET exento = true
 WHERE idarticulo = (SELECT a.idarticulo FROM articulos a
                      WHERE NOT EXISTS (SELECT 1 FROM facturas_det d WHERE d.idarticulo = a.idarticulo)
                        AND NOT EXISTS (SELECT 1 FROM pedidos_det d WHERE d.idarticulo = a.idarticulo)
                        AND EXISTS (SELECT 1 FROM presentaciones p JOIN listas_precios_det l ON l.idpresentacion = p.idpresentacion
                                     WHERE p.idarticulo = a.idarticulo AND l.idlistaprecios = 0 AND l.idzona = 0 AND l.precio > 0)
                      ORDER BY a.idarticulo LIMIT 1);

CREATE TEMP TABLE rep_casos AS
SELECT c.k, s.correlativo + c.k - 1 AS numero, c.fecha, c.idcliente, c.idtipopago, c.caso
  FROM series_facturas s
 CROSS JOIN (VALUES (1, timestamp '2026-12-02 09:15', '00013', 1, 'exenta'),
                    (2, timestamp '2026-12-03 10:40', '00031', 3, 'descuento'),
                    (3, timestamp '2026-12-04 11:05', '00052', 1, 'descuento'),
                    (4, timestamp '2026-12-07 15:20', '00078', 2, 'anulada'),
                    (5, timestamp '2026-12-09 08:50', '00045', 2, 'anulada sin certificar'),
                    (6, timestamp '2026-12-10 16:30', '00067', 1, 'rechazada'),
                    (7, timestamp '2026-12-11 12:10', '00052', 1, 'articulo exento'))
       AS c(k, fecha, idcliente, idtipopago, caso)
 WHERE s.serie = 'FEL';

-- Two lines each from the general list; the exempt-article case sells that article on its first line.
-- A discounted line keeps the price paid and the discount taken off the list price.
CREATE TEMP TABLE rep_lineas AS
SELECT x.numero, x.linea, x.idpresentacion, x.idarticulo, x.descripcion, x.presentacion, x.idlote, x.cantidad,
       x.precio, x.descuento, x.total,
       CASE WHEN x.sin_iva THEN x.total ELSE round(x.total / 1.12, 2) END AS subtotal,
       CASE WHEN x.sin_iva THEN 0 ELSE x.total - round(x.total / 1.12, 2) END AS iva, x.costo
  FROM (SELECT c.numero, n.linea, p.idpresentacion, p.idarticulo, a.descripcion, p.presentacion,
               (SELECT min(idlote) FROM lotes l WHERE l.idpresentacion = p.idpresentacion) AS idlote, q.cantidad,
               pr.precio, CASE WHEN c.caso = 'descuento' THEN round(q.cantidad * p.lista, 2) - round(q.cantidad * pr.precio, 2) ELSE 0 END AS descuento,
               round(q.cantidad * pr.precio, 2) AS total, c.caso = 'exenta' OR a.exento AS sin_iva, p.costo
          FROM rep_casos c
         CROSS JOIN generate_series(1, 2) AS n(linea)
          JOIN LATERAL (SELECT p.*, l.precio AS lista FROM presentaciones p
                          JOIN articulos a ON a.idarticulo = p.idarticulo
                          JOIN listas_precios_det l ON l.idlistaprecios = 0 AND l.idzona = 0 AND l.idpresentacion = p.idpresentacion
                         WHERE (c.caso = 'articulo exento' AND n.linea = 1) = a.exento AND l.precio > 0
                         ORDER BY p.idpresentacion
                        OFFSET CASE WHEN c.caso = 'articulo exento' AND n.linea = 1 THEN 0 ELSE c.k * 37 + n.linea * 11 END LIMIT 1) p ON true
          JOIN articulos a ON a.idarticulo = p.idarticulo
         CROSS JOIN LATERAL (SELECT (2 + c.k + n.linea)::numeric AS cantidad) q
         CROSS JOIN LATERAL (SELECT CASE WHEN c.caso = 'descuento' THEN round(p.lista * 0.9, 2)
                                         WHEN c.caso = 'exenta' THEN round(p.lista / 1.12, 2)
                                         ELSE p.lista END AS precio) pr) x;

INSERT INTO facturas_enc (serie, numero, fecha, idcliente, tnombre, tnit, tdireccion, idvendedor, idmoneda, idtipopago, dias,
                          vence, pimpuesto, subtotal, descuento, iva, total, saldo, idusuario, tipodte)
SELECT 'FEL', c.numero, c.fecha, k.idcliente, k.nombre, k.nit, k.direccion, k.idvendedor, 'Q', c.idtipopago, t.dias,
       c.fecha::date + t.dias, CASE WHEN c.caso = 'exenta' THEN 0 ELSE 12 END, s.subtotal, s.descuento, s.iva, s.total,
       CASE WHEN t.contado THEN 0 ELSE s.total END, 'factura2', 'FACT'
  FROM rep_casos c
  JOIN clientes k ON k.idcliente = c.idcliente
  JOIN tipo_pago t ON t.idtipopago = c.idtipopago
  JOIN (SELECT numero, sum(subtotal) AS subtotal, sum(descuento) AS descuento, sum(iva) AS iva, sum(total) AS total
          FROM rep_lineas GROUP BY numero) s ON s.numero = c.numero
 ORDER BY c.numero;
INSERT INTO facturas_det (serie, numero, linea, idpresentacion, idarticulo, descripcion, presentacion, idlote, idbodega, cantidad,
                          precio, descuento, subtotal, iva, total, costo)
SELECT 'FEL', numero, linea, idpresentacion, idarticulo, descripcion, presentacion, idlote, '01', cantidad, precio, descuento,
       subtotal, iva, total, costo
  FROM rep_lineas ORDER BY numero, linea;
UPDATE series_facturas SET correlativo = correlativo + (SELECT count(*) FROM rep_casos) WHERE serie = 'FEL';

-- What the certifier said: the refused one and the one cancelled before it ever certified.
INSERT INTO edocs_bitacora (esquema, tipodoc, serie, numero, paso, resultado, descripcion, idusuario, fecha)
SELECT 'FEL', 'FACT', 'FEL', c.numero, x.paso, 'false', x.descripcion, 'factura2', c.fecha + x.despues
  FROM rep_casos c
  JOIN (VALUES ('rechazada', 'CER', '2.1.1.1 - EL NIT DEL RECEPTOR NO ES VALIDO EN EL REGISTRO TRIBUTARIO', interval '1 minute'),
               ('anulada sin certificar', 'CER', '1.2.3 - LA FECHA DE EMISION ESTA FUERA DEL PLAZO PERMITIDO', interval '1 minute'),
               ('anulada sin certificar', 'ANU', 'EL DOCUMENTO NO ESTA CERTIFICADO: SE ANULA SOLO EN EL SISTEMA', interval '2 hours'))
       AS x(caso, paso, descripcion, despues) ON x.caso = c.caso
 ORDER BY c.numero, x.despues;

-- Certified last, as every document; the cancellations after the certifier voided their invoice.
UPDATE facturas_enc f SET estadofel = 1, cae = upper(md5('demo-rep' || f.serie || f.numero)::uuid::text),
                          idseriesat = upper(left(md5('demo-rep' || f.serie || f.numero), 8)),
                          idsat = (4000000000 + f.numero)::text, fechacertificacion = f.fecha + interval '1 minute'
  FROM rep_casos c
 WHERE f.serie = 'FEL' AND f.numero = c.numero AND c.caso NOT IN ('anulada sin certificar', 'rechazada');
UPDATE facturas_enc f SET estadofel = 2
  FROM rep_casos c WHERE f.serie = 'FEL' AND f.numero = c.numero AND c.caso = 'anulada';
UPDATE facturas_enc f SET estado = 'A', saldo = 0, fechaanulacion = f.fecha + interval '2 hours', idusuarioanula = 'factura1',
                          motivoanulacion = CASE c.caso WHEN 'anulada' THEN 'PRECIOS MAL APLICADOS' ELSE 'CLIENTE NO RECIBIO EL PEDIDO' END
  FROM rep_casos c WHERE f.serie = 'FEL' AND f.numero = c.numero AND c.caso IN ('anulada', 'anulada sin certificar');

DROP TABLE rep_lineas;
DROP TABLE rep_casos;
