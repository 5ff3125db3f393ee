-- The invoicing queue: 20 authorized orders of series PD in two currencies (PD-1 to PD-16 in
-- quetzales, invoiced by the FEL series FD; PD-17 to PD-20 in dollars, by FDU), PD-3 holding one
-- presentation twice at two prices (its batch cannot change), and the series PM numbered by hand
-- ("cManu-PM" "T", invoice series M on a pre-printed form) with two orders.
\ir lib/generar.sql

INSERT INTO usuarios_permisos (idusuario, idmenu, idusuariocrea)
SELECT u, c, 'sys' FROM unnest(ARRAY['VM3', 'VX05', 'X01']) AS c CROSS JOIN unnest(ARRAY['factura1', 'admin']) AS u
ON CONFLICT DO NOTHING;

INSERT INTO series_pedidos (serie, descripcion, correlativo, lineas, largo, formato, tipo, reservas, maxdenabled, maxd, idusuariocrea) VALUES
    ('PD', 'PEDIDOS DISTRIBUCION CENTRAL', 21, 30, 11, 1, 'VTA', 'S', 'N', 0, 'admin'),
    ('PM', 'PEDIDOS CON FACTURA MANUAL', 3, 30, 11, 1, 'VTA', 'S', 'N', 0, 'admin');
INSERT INTO series_pedidos_bodegas (serie, idbodega) VALUES ('PD', '01'), ('PD', '02'), ('PM', '01');
INSERT INTO series_pedidos_usuarios (serie, idusuario) VALUES
    ('PD', 'admin'), ('PD', 'ventas1'), ('PD', 'factura1'), ('PM', 'admin'), ('PM', 'ventas1'), ('PM', 'factura1');
INSERT INTO parametros (parametro, valor, descripcion) VALUES
    ('cManu-PM', 'T', 'T: los pedidos de la serie PM se facturan con numero manual')
ON CONFLICT (parametro) DO UPDATE SET valor = excluded.valor;

INSERT INTO sistema_xop.cxc_transacciones (codigo, descripcion, tipo2, moneda, serie, correlativo) VALUES
    ('FDIS', 'FACTURAS DISTRIBUCION CENTRAL', 'F', 'Q', NULL, 1),
    ('FDUS', 'FACTURAS DISTRIBUCION EN DOLARES', 'F', 'USD', NULL, 1),
    ('FMAN', 'FACTURAS MANUALES', 'F', 'Q', NULL, 1);

INSERT INTO series_facturas (serie, descripcion, correlativo, cxc_transaccion, idmoneda, serie_pedido, formato, largo,
                             tipor, anula, checklist, tipo, razonsocial, nombrecomercial, direccion, direccionrs, municipio,
                             departamento, nit, face, tipodte, eserie, idagencia, establecimiento, codigopostal, ccnc, ccna,
                             idusuariocrea)
VALUES
    ('FD', 'FACTURA ELECTRONICA DISTRIBUCION', 1, 'FDIS', 'Q', 'PD', 247, 11, 'SVTA', 'A', 'N', 'T',
     'DISTRIBUIDORA MORAVEL, SOCIEDAD ANONIMA', 'DISTRIBUIDORA MORAVEL', '12 CALLE 4-55 ZONA 9', '12 CALLE 4-55 ZONA 9, GUATEMALA',
     'GUATEMALA', 'GUATEMALA', '1234567-8', 'S', 'FACT', 'FD', 1, 1, '01009', 'NCR', 'NAB', 'admin'),
    ('FDU', 'FACTURA ELECTRONICA DISTRIBUCION DOLARES', 1, 'FDUS', 'USD', 'PD', 247, 11, 'SVTA', 'A', 'N', 'T',
     'DISTRIBUIDORA MORAVEL, SOCIEDAD ANONIMA', 'DISTRIBUIDORA MORAVEL', '12 CALLE 4-55 ZONA 9', '12 CALLE 4-55 ZONA 9, GUATEMALA',
     'GUATEMALA', 'GUATEMALA', '1234567-8', 'S', 'FACT', 'FDU', 1, 1, '01009', 'NCD', 'NAB', 'admin'),
    ('M', 'FACTURA MANUAL AGENCIA CENTRAL', 1, 'FMAN', 'Q', 'PM', 6, 5.5, 'SVTA', 'D', 'N', 'T',
     'DISTRIBUIDORA MORAVEL, SOCIEDAD ANONIMA', 'DISTRIBUIDORA MORAVEL', '12 CALLE 4-55 ZONA 9', '12 CALLE 4-55 ZONA 9, GUATEMALA',
     'GUATEMALA', 'GUATEMALA', '1234567-8', 'N', NULL, NULL, 1, 1, '01009', 'NCR', 'NAB', 'admin');
INSERT INTO series_facturas_usuarios (serie, idusuario)
SELECT s, u FROM unnest(ARRAY['FD', 'FDU', 'M']) AS s CROSS JOIN unnest(ARRAY['admin', 'factura1', 'super1']) AS u;
INSERT INTO ventasagencias_series VALUES (1, 'FD'), (1, 'FDU'), (1, 'M');

INSERT INTO pedidos_enc (serie, numero, fecha, idcliente, tnombre, tnit, tdireccion, idtipopago, dias, idusuario, entrega,
                         fecha_entrega, instrucciones, idmoneda, tasa_g, idtipoprecio, pimpuesto, idvendedor, idtipoentrega,
                         estado, liberacion)
SELECT o.serie, o.n, timestamp '2026-12-16 07:30' + o.n * interval '12 minutes', c.idcliente, c.nombre, c.nit, c.direccion,
       CASE c.dias WHEN 0 THEN 1 WHEN 15 THEN 2 WHEN 30 THEN 3 ELSE 4 END, c.dias, 'ventas1', c.direccion, date '2026-12-18',
       CASE WHEN o.n % 3 = 0 THEN 'LLAMAR ANTES DE ENTREGAR, PEDIDO ' || o.serie || '-' || o.n END, o.moneda,
       CASE o.moneda WHEN 'USD' THEN 7.6600 ELSE 1 END, 'I', 12, c.idvendedor, 2, 'A',
       timestamp '2026-12-16 10:00' + (o.n + CASE o.serie WHEN 'PM' THEN 20 ELSE 0 END) * interval '9 minutes'
  FROM (SELECT 'PD' AS serie, n, CASE WHEN n > 16 THEN 'USD' ELSE 'Q' END AS moneda FROM generate_series(1, 20) AS n
        UNION ALL SELECT 'PM', n, 'Q' FROM generate_series(1, 2) AS n) o
  JOIN clientes c ON c.idcliente = pg_temp.codigo_cliente(o.n * 7 + CASE o.serie WHEN 'PM' THEN 3 ELSE 0 END);

-- Two or three lines per order from warehouse 01, priced from the general list (in dollars at the
-- order's rate); PD-3 adds its first presentation again at a lower price.
INSERT INTO pedidos_det (serie, numero, idpresentacion, idarticulo, idlote, idbodega, idtipoprecio, pimpuesto, idlistaprecios,
                         cantidad, precio_sistema, precio_final, moneda_v, moneda_p, total, idusuario, fecha)
SELECT h.serie, h.numero, e.idpresentacion, p.idarticulo, e.idlote, '01', 'I', 12, 0, x.q, pr.precio, pr.precio, h.idmoneda,
       h.idmoneda, round(x.q * pr.precio, 2), 'ventas1', h.fecha + k * interval '1 minute'
  FROM pedidos_enc h
 CROSS JOIN generate_series(1, 3) AS k
 CROSS JOIN LATERAL (SELECT 1 + pg_temp.h(h.numero * 10 + k, 67, 8) AS q) AS x
  JOIN LATERAL (SELECT idpresentacion, idlote FROM existencias
                 WHERE idbodega = '01' AND existencia - reserva >= 20
                 ORDER BY idpresentacion, idlote OFFSET (h.numero * 41 + k * 113 + CASE h.serie WHEN 'PM' THEN 7 ELSE 0 END) % 500
                 LIMIT 1) e ON true
  JOIN presentaciones p ON p.idpresentacion = e.idpresentacion
  JOIN listas_precios_det d ON d.idlistaprecios = 0 AND d.idzona = 0 AND d.idpresentacion = e.idpresentacion
 CROSS JOIN LATERAL (SELECT round(d.precio / h.tasa_g, 2) AS precio) pr
 WHERE h.serie IN ('PD', 'PM') AND (k < 3 OR h.numero % 2 = 0);
INSERT INTO pedidos_det (serie, numero, idpresentacion, idarticulo, idlote, idbodega, idtipoprecio, pimpuesto, idlistaprecios,
                         cantidad, precio_sistema, precio_final, moneda_v, moneda_p, total, idusuario, fecha)
SELECT serie, numero, idpresentacion, idarticulo, idlote, idbodega, idtipoprecio, pimpuesto, idlistaprecios, 1, precio_sistema,
       round(precio_final * 0.9, 2), moneda_v, moneda_p, round(precio_final * 0.9, 2), idusuario, fecha + interval '5 minutes'
  FROM pedidos_det WHERE serie = 'PD' AND numero = 3 ORDER BY idtabla LIMIT 1;
UPDATE pedidos_enc h SET total = s.total, subtotal = round(s.total / 1.12, 2), iva = s.total - round(s.total / 1.12, 2)
  FROM (SELECT serie, numero, sum(total) AS total FROM pedidos_det GROUP BY serie, numero) s
 WHERE h.serie = s.serie AND h.numero = s.numero AND h.serie IN ('PD', 'PM');

CALL ajustar_secuencias();
