-- The demo company: a Guatemalan distributor with two agencies, three warehouses, five sellers,
-- 200 customers, 2,000 presentations in 40 families, a general and a special price list, and
-- order and invoice series for the FEL letter layout (247), the FEL counter ticket (250) and a
-- pre-printed form (6). Fixed values throughout: every load gives the same company.
\ir lib/generar.sql

INSERT INTO sysdata (idcliente, idagencia, nomcorp, eservicio, iva, moneda_venta, logo_index, dir1, dir2, tel, fax, web,
                     idcentral, xhttp, xftp, mail, nit, concentral, kqver)
VALUES (1, 'gt', 'DISTRIBUIDORA MORAVEL, S.A.', 'http://127.0.0.1:18080/gface', 12, 'Q', 1,
        '12 CALLE 4-55 ZONA 9', 'GUATEMALA, GUATEMALA', '2222-3344', '2222-3345', 'www.moravel.com.gt',
        '01', 'http://127.0.0.1:18081/docs', 'ftp://127.0.0.1:18021', 'ventas@moravel.com.gt', '1234567-8', NULL, '1.0.3.495');

INSERT INTO parametros (parametro, valor, descripcion) VALUES
    ('SAP', 'N', 'Refacturacion por SAP'),
    ('ConVer', '1', 'Version de la consulta de articulos'),
    ('corpNIT', '12345678', 'NIT de la empresa ante el certificador'),
    ('FEL', 'S', 'Factura electronica FEL (Guatemala)'),
    ('FEDocumentos', 'S', 'Tipo y numero de documento del receptor en el mostrador'),
    ('NoProgramada', '', 'Vacio: la fecha de entrega es la del pedido');

INSERT INTO usuarios (idusuario, nombre, clave, idusuariocrea) VALUES
    ('admin', 'ADMINISTRADOR DEL SISTEMA', hash_clave('admin'), 'sys'),
    ('ventas1', 'CARLOS MENDEZ (VENTAS)', hash_clave('ventas1'), 'admin'),
    ('ventas2', 'LUCIA ESTRADA (VENTAS)', hash_clave('ventas2'), 'admin'),
    ('factura1', 'MARTA SOLIS (FACTURACION)', hash_clave('factura1'), 'admin'),
    ('caja1', 'PEDRO AJU (CAJA)', hash_clave('caja1'), 'admin'),
    ('super1', 'ROBERTO PAIZ (SUPERVISOR)', hash_clave('super1'), 'admin');

INSERT INTO monedas (idmoneda, descripcion, simbolo, local, codigoiso) VALUES
    ('Q', 'QUETZALES', 'Q', true, 'GTQ'),
    ('USD', 'DOLARES', 'USD', false, 'USD');
INSERT INTO tasas_cambio (idmoneda, fecha, tasa)
SELECT 'USD', d::date, 7.6500 + (extract(doy FROM d)::integer % 20) * 0.0010
  FROM generate_series(date '2025-01-01', date '2027-12-31', interval '1 day') AS d;
INSERT INTO tasas_cambio (idmoneda, fecha, tasa) VALUES ('Q', '2025-01-01', 1);

INSERT INTO regiones (idregion, region) VALUES (1, 'REGION METROPOLITANA'), (2, 'REGION OCCIDENTE'), (3, 'REGION SUR');
INSERT INTO ventasagencias (idagencia, nombre, direccion, telefonos, encargado, inicial, estado, web, latitud, longitud,
                            idregion, idusuariocrea)
VALUES (1, 'AGENCIA CENTRAL', '12 CALLE 4-55 ZONA 9, GUATEMALA', '2222-3344', 'ROBERTO PAIZ', 'CEN', 'A', 1,
        '14.6034', '-90.5199', 1, 'admin'),
       (2, 'AGENCIA QUETZALTENANGO', '4 CALLE 15-20 ZONA 3, QUETZALTENANGO', '7765-4321', 'LUCIA ESTRADA', 'XELA', 'A', 1,
        '14.8347', '-91.5180', 2, 'admin');
INSERT INTO bodegas (idbodega, nombre, direccion, idagencia) VALUES
    ('01', 'BODEGA CENTRAL', 'KM 16.5 CARRETERA AL PACIFICO, VILLA NUEVA', 1),
    ('02', 'MOSTRADOR CENTRAL', '12 CALLE 4-55 ZONA 9, GUATEMALA', 1),
    ('03', 'BODEGA QUETZALTENANGO', '4 CALLE 15-20 ZONA 3, QUETZALTENANGO', 2);
INSERT INTO ventasagencias_bodegas VALUES (1, '01'), (1, '02'), (2, '03'), (2, '01');

INSERT INTO segmentoventa VALUES (1, 'MAYORISTA'), (2, 'DETALLE'), (3, 'INSTITUCIONAL');
INSERT INTO canalventa VALUES (1, 'VENTA DIRECTA'), (2, 'DISTRIBUIDORES'), (3, 'TELEVENTAS');
INSERT INTO vendedores (idvendedor, nombre, email, telefonos, movil, estado, idsegmentovta, idcanalvta, supervisor, idagencia) VALUES
    ('001', 'CARLOS MENDEZ', 'cmendez@moravel.com.gt', '2222-3344 EXT 101', '5511-0001', 'A', 1, 1, false, 1),
    ('002', 'LUCIA ESTRADA', 'lestrada@moravel.com.gt', '7765-4321 EXT 201', '5511-0002', 'A', 1, 2, false, 2),
    ('003', 'JORGE CASTILLO', 'jcastillo@moravel.com.gt', '2222-3344 EXT 102', '5511-0003', 'A', 2, 1, false, 1),
    ('004', 'ANA LUCIA OROZCO', 'aorozco@moravel.com.gt', '2222-3344 EXT 103', '5511-0004', 'A', 3, 3, false, 1),
    ('005', 'ROBERTO PAIZ', 'rpaiz@moravel.com.gt', '2222-3344 EXT 100', '5511-0005', 'A', 0, 0, true, 1);
INSERT INTO supervisores_vendedores (idsupervisor, idvendedor, idusuariocrea) VALUES
    ('005', '001', 'admin'), ('005', '002', 'admin'), ('005', '003', 'admin'), ('005', '004', 'admin');
UPDATE usuarios SET idagencia = 1;
UPDATE usuarios SET idvendedor = '001' WHERE idusuario = 'ventas1';
UPDATE usuarios SET idvendedor = '002', idagencia = 2 WHERE idusuario = 'ventas2';
UPDATE usuarios SET idvendedor = '005' WHERE idusuario = 'super1';
UPDATE usuarios SET idvendedor = '003' WHERE idusuario = 'caja1';

INSERT INTO tipo_pago (idtipopago, descripcion, dias, contado) VALUES
    (1, 'EFECTIVO', 0, true), (2, 'CREDITO 15 DIAS', 15, false), (3, 'CREDITO 30 DIAS', 30, false),
    (4, 'CREDITO 60 DIAS', 60, false), (5, 'DEPOSITO BANCARIO', 0, true), (6, 'TARJETA DE CREDITO', 0, true);
INSERT INTO tipo_entrega (idtipoentrega, descripcion, despacho) VALUES
    (1, 'CLIENTE RECOGE EN BODEGA', 'N'), (2, 'ENTREGA A DOMICILIO', 'S'), (3, 'MOSTRADOR', 'N'),
    (4, 'TRANSPORTE PROPIO', 'S'), (5, 'TRANSPORTE EXTERNO', 'S');
INSERT INTO transporte_cliente (idtran, nombre) VALUES
    (1, 'TRANSPORTES RAPIDOS DEL SUR'), (2, 'FLETES EL QUETZAL'), (3, 'CARGO EXPRESO');
INSERT INTO tc_compra VALUES (1, 'EXW', 'EN FABRICA'), (2, 'FOB', 'LIBRE A BORDO'), (3, 'CIF', 'COSTO, SEGURO Y FLETE'),
    (4, 'DAP', 'ENTREGADA EN LUGAR');
INSERT INTO cajas (idcaja, nombre, idagencia) VALUES (1, 'CAJA CENTRAL', 1), (2, 'CAJA QUETZALTENANGO', 2);
INSERT INTO bancos (idbanco, nombre) VALUES (1, 'BANCO DE DESARROLLO RURAL'), (2, 'BANCO INDUSTRIAL'),
    (3, 'BANCO AGROMERCANTIL'), (4, 'BANCO G&T CONTINENTAL'), (5, 'BANCO DE AMERICA CENTRAL');

INSERT INTO clasificaciones VALUES (1, 'CLIENTE AAA'), (2, 'CLIENTE A'), (3, 'CLIENTE B');
INSERT INTO zonas VALUES (0, 'GENERAL'), (1, 'METROPOLITANA'), (2, 'OCCIDENTE'), (3, 'SUR');
INSERT INTO fe_tipos_documento VALUES ('NIT', 'NUMERO DE IDENTIFICACION TRIBUTARIA'),
    ('CUI', 'DOCUMENTO PERSONAL DE IDENTIFICACION'), ('EXT', 'EXTRANJERO (PASAPORTE)');

SELECT pg_temp.crear_clientes(1, 200) \g /dev/null

INSERT INTO familias (idfamilia, descripcion)
SELECT i, f FROM unnest(ARRAY[
    'DETERGENTE', 'JABON', 'DESINFECTANTE', 'ACEITE', 'ARROZ', 'FRIJOL', 'AZUCAR', 'HARINA', 'PASTA', 'SALSA',
    'BEBIDA', 'JUGO', 'CAFE', 'TE', 'LECHE', 'QUESO', 'EMBUTIDO', 'ENLATADO', 'GALLETA', 'DULCE',
    'CEREAL', 'BOQUITA', 'PAPEL HIGIENICO', 'SERVILLETA', 'PAÑAL', 'SHAMPOO', 'PASTA DENTAL', 'DESODORANTE',
    'INSECTICIDA', 'FERTILIZANTE', 'HERRAMIENTA', 'PINTURA', 'ADHESIVO', 'BOLSA PLASTICA', 'DESECHABLE',
    'MATERIAL ELECTRICO', 'FOCO', 'BATERIA', 'ALIMENTO PARA MASCOTA', 'QUIMICO INDUSTRIAL']) WITH ORDINALITY AS t(f, i);
INSERT INTO listas_precios (idlistaprecios, sistema, descripcion, idmoneda, estado, todos, idusuariocrea) VALUES
    (0, 1, 'LISTA GENERAL', 'Q', 'A', 'S', 'admin'),
    (1, 0, 'LISTA ESPECIAL MAYORISTAS', 'Q', 'A', 'N', 'admin');
SELECT setval('listas_precios_correlativo', 1) \g /dev/null
SELECT pg_temp.crear_articulos(1, 1000) \g /dev/null

-- Goods on their way for one presentation in fifty.
INSERT INTO transito (idpresentacion, idbodega, ordencompra, proveedor, cantidad, fecha_estimada)
SELECT p.idpresentacion, '01', 'OC-2026-' || lpad((p.idpresentacion % 900)::text, 4, '0'), a.proveedor,
       10 * (1 + pg_temp.h(p.idpresentacion, 62, 20)), date '2026-12-20' + pg_temp.h(p.idpresentacion, 63, 40)
  FROM presentaciones p JOIN articulos a USING (idarticulo) WHERE p.idpresentacion % 50 = 7;

-- The special list: wholesale prices (5 % under the general list) on 120 presentations for 20
-- customers; the last ten lines wait for authorization.
INSERT INTO listas_precios_det (idlistaprecios, idpresentacion, idzona, precio, desde, vence, estado, idusuariocrea,
                                idusuarioautoriza, fechaautoriza)
SELECT 1, d.idpresentacion, 0, round(d.precio * 0.95, 2), date '2026-01-01', date '2027-12-31',
       CASE WHEN r > 110 THEN 'P' ELSE 'A' END, 'super1',
       CASE WHEN r > 110 THEN NULL ELSE 'admin' END, CASE WHEN r > 110 THEN NULL ELSE timestamp '2026-01-05 09:00' END
  FROM (SELECT idpresentacion, precio, row_number() OVER (ORDER BY idpresentacion) AS r
          FROM listas_precios_det WHERE idlistaprecios = 0 AND idzona = 0 AND idpresentacion % 17 = 3) d
 WHERE r <= 120;
INSERT INTO listas_precios_clientes (idlistaprecios, idcliente, idusuariocrea)
SELECT 1, idcliente, 'admin' FROM clientes WHERE distribuidor = 'S' OR idcliente IN ('00003', '00006', '00009', '00012', '00015',
       '00018', '00021', '00024', '00027', '00033', '00036', '00039', '00042', '00045', '00048');

INSERT INTO formatosfacturas (idcliente, idformato, descripcion) VALUES
    (1, 6, 'FORMA PREIMPRESA CONTINUA'), (1, 247, 'FEL - REPORTE CARTA'), (1, 250, 'FEL - TICKET DE MOSTRADOR'),
    (1, 40, 'EL SALVADOR - CREDITO FISCAL'), (1, 41, 'EL SALVADOR - CONSUMIDOR FINAL');
INSERT INTO series_pedidosformatos VALUES (1, 'PEDIDO TAMAÑO CARTA'), (2, 'TICKET DE MOSTRADOR');
INSERT INTO series_pedidos (serie, descripcion, correlativo, lineas, largo, formato, tipo, reservas, maxdenabled, maxd, idusuariocrea) VALUES
    ('PA', 'PEDIDOS AGENCIA CENTRAL', 1, 30, 11, 1, 'VTA', 'S', 'S', 15, 'admin'),
    ('PX', 'PEDIDOS AGENCIA QUETZALTENANGO', 1, 12, 11, 1, 'VTA', 'S', 'N', 0, 'admin'),
    ('POS', 'MOSTRADOR CENTRAL', 1, 999, 0, 2, 'POS', 'N', 'N', 0, 'admin');
INSERT INTO series_pedidos_bodegas (serie, idbodega) VALUES ('PA', '01'), ('PA', '02'), ('PX', '03'), ('PX', '01'), ('POS', '02');
INSERT INTO series_pedidos_usuarios (serie, idusuario) VALUES
    ('PA', 'admin'), ('PA', 'ventas1'), ('PA', 'super1'), ('PA', 'factura1'),
    ('PX', 'admin'), ('PX', 'ventas2'), ('PX', 'super1'),
    ('POS', 'admin'), ('POS', 'caja1'), ('POS', 'super1');

INSERT INTO sistema_xop.cxc_transacciones (codigo, descripcion, tipo2, moneda, serie, correlativo) VALUES
    ('FCEN', 'FACTURAS AGENCIA CENTRAL', 'F', 'Q', NULL, 1),
    ('FMOS', 'FACTURAS MOSTRADOR CENTRAL', 'F', 'Q', NULL, 1),
    ('FXEL', 'FACTURAS AGENCIA QUETZALTENANGO', 'F', 'Q', NULL, 1),
    ('FLOC', 'FACTURAS LOCALES (SIN SERIE)', 'F', 'Q', NULL, 1),
    ('FEXP', 'FACTURAS DE EXPORTACION', 'F', 'USD', NULL, 1),
    ('NCR', 'NOTA DE CREDITO', 'N', 'Q', 'NC', 1),
    ('NDB', 'NOTA DE DEBITO', 'D', 'Q', 'ND', 1),
    ('NAB', 'NOTA DE ABONO', 'A', 'Q', 'NA', 1),
    ('NCD', 'NOTA DE CREDITO DOLARES', 'N', 'USD', 'NCD', 1);

INSERT INTO conta_sucursales VALUES ('01', 'CASA MATRIZ'), ('02', 'SUCURSAL QUETZALTENANGO');
INSERT INTO conta_centroscosto VALUES ('01', '100', 'VENTAS'), ('01', '200', 'MOSTRADOR'), ('02', '100', 'VENTAS OCCIDENTE');
INSERT INTO conta_secciones VALUES ('01', '100', '1', 'MAYOREO'), ('01', '100', '2', 'DETALLE'), ('01', '200', '1', 'CAJA'),
    ('02', '100', '1', 'MAYOREO');

INSERT INTO series_facturas (serie, descripcion, correlativo, cxc_transaccion, idmoneda, serie_pedido, formato, largo,
                             tipor, anula, idcuentacaja, idcuentaclientes, idcuentaiva, idcuentaventas, checklist, tipo,
                             razonsocial, nombrecomercial, direccion, direccionrs, municipio, departamento, nit, face,
                             tipodte, eserie, idagencia, establecimiento, codigopostal, ccnc, ccna, idusuariocrea)
VALUES
    ('FEL', 'FACTURA ELECTRONICA AGENCIA CENTRAL', 1, 'FCEN', 'Q', 'PA', 247, 11, 'SVTA', 'A',
     '1101-01', '1103-01', '2104-01', '4101-01', 'S', 'T', 'DISTRIBUIDORA MORAVEL, SOCIEDAD ANONIMA', 'DISTRIBUIDORA MORAVEL',
     '12 CALLE 4-55 ZONA 9', '12 CALLE 4-55 ZONA 9, GUATEMALA', 'GUATEMALA', 'GUATEMALA', '1234567-8', 'S', 'FACT', 'FEL', 1, 1,
     '01009', 'NCR', 'NAB', 'admin'),
    ('TK', 'TICKET ELECTRONICO MOSTRADOR CENTRAL', 1, 'FMOS', 'Q', 'POS', 250, 5.5, 'SVTA', 'D',
     '1101-02', '1103-01', '2104-01', '4101-02', 'N', 'M', 'DISTRIBUIDORA MORAVEL, SOCIEDAD ANONIMA', 'MORAVEL MOSTRADOR',
     '12 CALLE 4-55 ZONA 9', '12 CALLE 4-55 ZONA 9, GUATEMALA', 'GUATEMALA', 'GUATEMALA', '1234567-8', 'S', 'FACT', 'TK', 1, 2,
     '01009', 'NCR', 'NAB', 'admin'),
    ('B', 'FACTURA PREIMPRESA QUETZALTENANGO', 1, 'FXEL', 'Q', 'PX', 6, 5.5, 'SVTA', 'D',
     '1101-03', '1103-01', '2104-01', '4101-03', 'N', 'T', 'DISTRIBUIDORA MORAVEL, SOCIEDAD ANONIMA', 'MORAVEL OCCIDENTE',
     '4 CALLE 15-20 ZONA 3', '12 CALLE 4-55 ZONA 9, GUATEMALA', 'QUETZALTENANGO', 'QUETZALTENANGO', '1234567-8', 'N', NULL, NULL,
     2, 3, '09001', 'NCR', 'NAB', 'admin');
INSERT INTO documentosresoluciones (serie, tipo, resolucion, fecha, correlativoinicial, correlativofinal, vence, idusuariocrea) VALUES
    ('B', 'F', '2025-1-45-123456', '2025-06-01', 1, 50000, '2027-06-01', 'admin');
UPDATE series_facturas SET hncorrelativoinicial = 1, hncorrelativofinal = 50000 WHERE serie = 'B';
INSERT INTO series_facturas_usuarios (serie, idusuario)
SELECT s.serie, u.idusuario FROM series_facturas s CROSS JOIN (VALUES ('admin'), ('factura1'), ('caja1'), ('super1')) AS u(idusuario);
INSERT INTO ventasagencias_series VALUES (1, 'FEL'), (1, 'TK'), (2, 'B');
-- A counter terminal answers to its workstation name; README tells how to bind another one.
INSERT INTO ventas_pos (idpos, idequipo, nombre, serie, idbodega, idcaja) VALUES
    (1, 'MOSTRADOR1', 'MOSTRADOR CENTRAL', 'POS', '02', 1);

-- Sales history: 600 certified invoices of the FEL series over the last months of 2026 and
-- 150 of the pre-printed series.
SELECT pg_temp.crear_facturas('FEL', 600, date '2026-07-01', date '2026-12-15', 2) \g /dev/null
SELECT pg_temp.crear_facturas('B', 150, date '2026-07-01', date '2026-12-15', 150) \g /dev/null
UPDATE facturas_enc SET tipodte = NULL WHERE serie = 'B';

-- Orders in hand: PA-1 and PA-2 in entry, PA-3 and PA-4 waiting for approvals, PA-5 to PA-8
-- authorized, in the invoicing queue.
INSERT INTO pedidos_enc (serie, numero, fecha, idcliente, tnombre, tnit, tdireccion, idtipopago, dias, idusuario, entrega,
                     fecha_entrega, instrucciones, idmoneda, idtipoprecio, pimpuesto, idvendedor, idtipoentrega, estado,
                     liberacion)
SELECT 'PA', n, timestamp '2026-12-16 08:30' + n * interval '25 minutes', c.idcliente, c.nombre, c.nit, c.direccion,
       CASE c.dias WHEN 0 THEN 1 WHEN 15 THEN 2 WHEN 30 THEN 3 ELSE 4 END, c.dias, 'ventas1', c.direccion, date '2026-12-17',
       CASE WHEN n % 2 = 0 THEN 'ENTREGAR EN HORARIO DE OFICINA' END, 'Q', 'I', 12, c.idvendedor, 2,
       CASE WHEN n <= 2 THEN 'P' WHEN n <= 4 THEN 'E' ELSE 'A' END,
       CASE WHEN n > 4 THEN timestamp '2026-12-16 08:30' + n * interval '25 minutes' + interval '2 hours' END
  FROM generate_series(1, 8) AS n
  JOIN clientes c ON c.idcliente = pg_temp.codigo_cliente(n * 11);
INSERT INTO pedidos_det (serie, numero, idpresentacion, idarticulo, idlote, idbodega, idtipoprecio, pimpuesto, idlistaprecios,
                         cantidad, precio_sistema, precio_final, moneda_v, moneda_p, total, idusuario, fecha)
SELECT 'PA', n, e.idpresentacion, p.idarticulo, e.idlote, '01', 'I', 12, 0, q, d.precio, d.precio, 'Q', 'Q',
       round(q * d.precio, 2), 'ventas1', timestamp '2026-12-16 08:35' + n * interval '25 minutes'
  FROM generate_series(1, 8) AS n
 CROSS JOIN generate_series(1, 3) AS k
 CROSS JOIN LATERAL (SELECT 1 + pg_temp.h(n * 10 + k, 61, 10) AS q) AS x
  JOIN LATERAL (SELECT idpresentacion, idlote FROM existencias
                 WHERE idbodega = '01' AND existencia - reserva >= 20
                 ORDER BY idpresentacion, idlote OFFSET (n * 37 + k * 101) % 500 LIMIT 1) e ON true
  JOIN presentaciones p ON p.idpresentacion = e.idpresentacion
  JOIN listas_precios_det d ON d.idlistaprecios = 0 AND d.idzona = 0 AND d.idpresentacion = e.idpresentacion;
UPDATE pedidos_enc h SET total = s.total, subtotal = round(s.total / 1.12, 2), iva = s.total - round(s.total / 1.12, 2)
  FROM (SELECT serie, numero, sum(total) AS total FROM pedidos_det GROUP BY serie, numero) s
 WHERE h.serie = s.serie AND h.numero = s.numero;
UPDATE series_pedidos SET correlativo = 9 WHERE serie = 'PA';

CALL ajustar_secuencias();
