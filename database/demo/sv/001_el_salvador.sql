-- Turns a freshly loaded demo company into its El Salvador twin: country "sv", US dollars, 13 %
-- VAT, electronic documents (DTE) instead of FEL, and series printing with format 40 (tax credit
-- invoice, DTE 03), 41 (final-consumer invoice, DTE 01) and 42 (export invoice, DTE 11), each with an
-- invoice waiting to be signed at the services simulator. Meant for a second database:
--   MV_DB_NAME=moravel_sv scripts/db load
--   MV_DB_NAME=moravel_sv scripts/db psql -f database/demo/sv/001_el_salvador.sql
-- Running it twice changes nothing.
SELECT idagencia = 'sv' AS ya_es_sv FROM sysdata \gset
\if :ya_es_sv
\echo 'the company is already the El Salvador one'
\quit
\endif

BEGIN;
UPDATE sysdata SET idagencia = 'sv', nomcorp = 'DISTRIBUIDORA MORAVEL DE EL SALVADOR, S.A. DE C.V.', iva = 13,
                   moneda_venta = 'USD', dir1 = 'BOULEVARD DEL HIPODROMO 123, COLONIA SAN BENITO',
                   dir2 = 'SAN SALVADOR, EL SALVADOR', tel = '2250-1000', fax = '2250-1001', web = 'www.moravel.com.sv',
                   mail = 'ventas@moravel.com.sv', nit = '0614-010190-101-2';

UPDATE parametros SET valor = 'N' WHERE parametro IN ('FEL', 'FEDocumentos');
INSERT INTO parametros (parametro, valor, descripcion) VALUES
    ('FeSV', 'S', 'Documentos tributarios electronicos (El Salvador)'),
    ('CCF', 'S', 'Credito fiscal y percepcion en el mostrador'),
    ('FelSVActividades', 'S', 'Actividad economica editable en el cliente'),
    ('FESVAmbiente', '00', 'Ambiente de pruebas'),
    ('FESVUsuario', '06140101901012', 'NIT del emisor ante el firmador'),
    ('FESVFirmador', 'http://127.0.0.1:18113/firmardocumento/', 'Servicio de firma (simulador local)'),
    ('FESVToken', 'http://127.0.0.1:18113/seguridad/auth', 'Autenticacion (simulador local)'),
    ('FESVRecepcion', 'http://127.0.0.1:18113/fesv/recepciondte', 'Recepcion (simulador local)'),
    ('FESVAnulacion', 'http://127.0.0.1:18113/fesv/anulardte', 'Invalidacion (simulador local)')
ON CONFLICT (parametro) DO UPDATE SET valor = EXCLUDED.valor;

-- The Guatemalan history does not belong to this company. Its certified invoices are sealed: this
-- conversion of a fresh demo is the one place that lifts the seal, in its own transaction.
ALTER TABLE facturas_det DISABLE TRIGGER facturas_det_sello_d;
ALTER TABLE facturas_enc DISABLE TRIGGER facturas_enc_sello;
ALTER TABLE ventasnotacreditodet1 DISABLE TRIGGER ventasnotacreditodet1_sello_d;
ALTER TABLE ventasnotacredito DISABLE TRIGGER ventasnotacredito_sello;
DELETE FROM ventasnotacreditodet1;
DELETE FROM ventasnotacredito;
ALTER TABLE ventasnotacreditodet1 ENABLE TRIGGER ventasnotacreditodet1_sello_d;
ALTER TABLE ventasnotacredito ENABLE TRIGGER ventasnotacredito_sello;
DELETE FROM cobros;
DELETE FROM recibos_caja_documentos;
DELETE FROM recibos_caja;
DELETE FROM facturas_det;
DELETE FROM facturas_enc;
DELETE FROM pedidos_enc;
ALTER TABLE facturas_det ENABLE TRIGGER facturas_det_sello_d;
ALTER TABLE facturas_enc ENABLE TRIGGER facturas_enc_sello;
UPDATE series_pedidos SET correlativo = 1;

UPDATE monedas SET local = (idmoneda = 'USD');
INSERT INTO tasas_cambio (idmoneda, fecha, tasa) VALUES ('USD', '2025-01-01', 1) ON CONFLICT DO NOTHING;
UPDATE listas_precios SET idmoneda = 'USD';
UPDATE presentaciones SET costo = round(costo / 7.7, 4);
UPDATE listas_precios_det SET precio = round(precio / 7.7 * 1.13 / 1.12, 2),
                              preciominimo = round(preciominimo / 7.7 * 1.13 / 1.12, 2);
UPDATE sistema_xop.cxc_transacciones SET moneda = 'USD' WHERE moneda = 'Q';
INSERT INTO sistema_xop.cxc_transacciones (codigo, descripcion, tipo2, moneda) VALUES
    ('FCCF', 'CREDITO FISCAL', 'F', 'USD'), ('FFCF', 'CONSUMIDOR FINAL', 'F', 'USD');

INSERT INTO fesv_actividades (idactividad, actividad) VALUES
    ('46900', 'VENTA AL POR MAYOR DE OTROS PRODUCTOS'), ('47111', 'VENTA EN SUPERMERCADOS'),
    ('47190', 'VENTA AL POR MENOR DE OTROS PRODUCTOS EN COMERCIOS NO ESPECIALIZADOS'),
    ('47521', 'VENTA DE ARTICULOS DE FERRETERIA'), ('47721', 'VENTA DE PRODUCTOS FARMACEUTICOS'),
    ('56101', 'RESTAURANTES'), ('10711', 'ELABORACION DE PRODUCTOS DE PANADERIA'), ('01460', 'CRIA DE AVES DE CORRAL');
INSERT INTO fesv_municipios (codigopostal, departamento, municipio) VALUES
    ('0614', 'SAN SALVADOR', 'SAN SALVADOR'), ('0617', 'SAN SALVADOR', 'SOYAPANGO'), ('0511', 'LA LIBERTAD', 'SANTA TECLA'),
    ('0210', 'SANTA ANA', 'SANTA ANA'), ('1217', 'SAN MIGUEL', 'SAN MIGUEL'), ('0512', 'LA LIBERTAD', 'ANTIGUO CUSCATLAN');

-- Customers: NRC instead of NIT, their activity and municipality; every tenth stays a final consumer.
UPDATE clientes c SET nit = lpad((100000 + (substr(c.idcliente, 2)::integer * 7919) % 900000)::text, 6, '0') || '-' || (substr(c.idcliente, 5)::integer % 10),
                      idactividad = a.idactividad, giro = a.actividad, codigopostal = m.codigopostal,
                      agenteperceptor = CASE WHEN c.distribuidor = 'S' THEN 'S' ELSE 'N' END,
                      feidtipodocumento = NULL, fenumerodocumento = NULL
  FROM (SELECT idactividad, actividad, row_number() OVER (ORDER BY idactividad) - 1 AS i FROM fesv_actividades) a,
       (SELECT codigopostal, row_number() OVER (ORDER BY codigopostal) - 1 AS i FROM fesv_municipios) m
 WHERE c.nit <> 'C/F' AND a.i = substr(c.idcliente, 2)::integer % 8 AND m.i = substr(c.idcliente, 2)::integer % 6;
UPDATE clientes SET codigopostal = '0614' WHERE nit = 'C/F';
UPDATE clientes_direcciones SET municipio = 'SAN SALVADOR', departamento = 'SAN SALVADOR';

INSERT INTO series_facturas (serie, descripcion, correlativo, cxc_transaccion, idmoneda, serie_pedido, formato, largo,
                             tipor, anula, checklist, tipo, razonsocial, nombrecomercial, direccion, direccionrs, municipio,
                             departamento, nit, face, idagencia, establecimiento, fesvtipoestablecimiento,
                             fesvcodigoestablecimiento, fesvcodigopos, fesvzip, fesvtipodte, ccnc, ccna, idusuariocrea)
VALUES
    ('CCF', 'CREDITO FISCAL CASA MATRIZ', 1, 'FCCF', 'USD', 'PA', 40, 11, 'SVTA', 'O', 'S', 'T',
     'DISTRIBUIDORA MORAVEL DE EL SALVADOR, S.A. DE C.V.', 'MORAVEL EL SALVADOR', 'BOULEVARD DEL HIPODROMO 123',
     'BOULEVARD DEL HIPODROMO 123, SAN SALVADOR', 'SAN SALVADOR', 'SAN SALVADOR', '0614-010190-101-2', 'S', 1, 1,
     '02', 'M001', 'P001', '0614', '03', 'NCR', 'NAB', 'admin'),
    ('FCF', 'FACTURA CONSUMIDOR FINAL CASA MATRIZ', 1, 'FFCF', 'USD', 'POS', 41, 5.5, 'SVTA', 'O', 'N', 'M',
     'DISTRIBUIDORA MORAVEL DE EL SALVADOR, S.A. DE C.V.', 'MORAVEL EL SALVADOR', 'BOULEVARD DEL HIPODROMO 123',
     'BOULEVARD DEL HIPODROMO 123, SAN SALVADOR', 'SAN SALVADOR', 'SAN SALVADOR', '0614-010190-101-2', 'S', 1, 2,
     '02', 'M001', 'P002', '0614', '01', 'NCR', 'NAB', 'admin');
UPDATE series_facturas SET estado = 'I' WHERE serie IN ('FEL', 'TK', 'B');
INSERT INTO series_facturas_usuarios (serie, idusuario)
SELECT s.serie, u.idusuario FROM (VALUES ('CCF'), ('FCF')) AS s(serie)
 CROSS JOIN (VALUES ('admin'), ('factura1'), ('caja1'), ('super1')) AS u(idusuario);
INSERT INTO ventasagencias_series VALUES (1, 'CCF'), (1, 'FCF'), (2, 'CCF');

-- Electronic documents at the services simulator (tools/dtesim, which scripts/run starts on port
-- 18113): the signer's key and the authority's account are drawn at load time (the simulator takes
-- any) and the account goes where the authority wants it, in the authentication address. The
-- issuer's data, the public query host printed in the QR codes, and the web and mail of the layouts.
INSERT INTO parametros (parametro, valor, descripcion) VALUES
    ('FESVPassword', encode(gen_random_bytes(16), 'hex'), 'Clave de la llave privada del emisor (firmador)'),
    ('FESVToken', 'http://127.0.0.1:18113/seguridad/auth?user=06140101901012&pwd=' || encode(gen_random_bytes(12), 'hex'),
     'Autenticacion ante recepcion, con su usuario y clave (simulador local)'),
    ('FESVConsulta', 'http://127.0.0.1:18113/fesv/recepcion/consultadte/', 'Consulta de documentos por codigo (simulador local)'),
    ('FESVConsultaPublica', 'consultas.dte.example', 'Servidor de la consulta publica impresa en el codigo QR'),
    ('FESVNRC', '123456-7', 'NRC del emisor'), ('FESVActividad', '46900', 'Actividad economica del emisor'),
    ('FESVTipoEstablecimiento', '02', 'Casa matriz'), ('FESVZip', '0614', 'Departamento y municipio del emisor'),
    ('FESVEstablecimiento', 'M001', 'Codigo de establecimiento'), ('FESVPuntoVenta', 'P001', 'Codigo de punto de venta'),
    ('FESVNombreComercial', 'MORAVEL EL SALVADOR', 'Nombre comercial del emisor'),
    ('sysWeb', 'www.moravel.com.sv', 'Sitio web impreso en las facturas'), ('sysMail', 'ventas@moravel.com.sv', 'Correo impreso en las facturas')
ON CONFLICT (parametro) DO UPDATE SET valor = EXCLUDED.valor;

-- Who may invalidate: the identity document each user signs the invalidation with.
INSERT INTO fe_tipos_documento VALUES ('13', 'DUI'), ('36', 'NIT'), ('37', 'OTRO'), ('03', 'PASAPORTE') ON CONFLICT DO NOTHING;
UPDATE usuarios SET feidtipodocumento = '13', fenumerodocumento = lpad((row_number)::text, 8, '0') || '-' || (row_number % 10)
  FROM (SELECT idusuario AS u, row_number() OVER (ORDER BY idusuario) FROM usuarios) n WHERE idusuario = n.u;

-- Taxpayers' NIT beside their NRC; a final consumer with a DUI; the foreign buyer an export customer.
UPDATE clientes SET nif = '0614-' || lpad((substr(idcliente, 2)::integer * 37 % 1000000)::text, 6, '0') || '-101-' || (substr(idcliente, 5)::integer % 10)
 WHERE nit <> 'C/F';
UPDATE clientes SET feidtipodocumento = '13', fenumerodocumento = '04567890-1' WHERE idcliente = '00010';
INSERT INTO fesv_paises (codpais, pais) VALUES ('9501', 'HONDURAS'), ('9320', 'GUATEMALA'), ('9450', 'ESTADOS UNIDOS'),
    ('9303', 'COSTA RICA') ON CONFLICT DO NOTHING;
UPDATE clientes SET fesvcodpais = '9450', fesvtipopersona = 2, feidtipodocumento = '37' WHERE idcliente = '00202';

-- The export series (format 42, invoicing the export orders of series PE, so that the central agency's orders keep their tax), the counter tax-credit series whose document 28 the menu's developer
-- button invalidates, and invoices of each waiting to be signed.
INSERT INTO sistema_xop.cxc_transacciones (codigo, descripcion, tipo2, moneda) VALUES
    ('FFEX', 'EXPORTACION', 'F', 'USD'), ('FTMK', 'CREDITO FISCAL MOSTRADOR', 'F', 'USD') ON CONFLICT DO NOTHING;
INSERT INTO series_facturas (serie, descripcion, correlativo, cxc_transaccion, idmoneda, serie_pedido, formato, largo,
                             tipor, anula, checklist, tipo, razonsocial, nombrecomercial, direccion, direccionrs, municipio,
                             departamento, nit, face, idagencia, establecimiento, exportacion, fesvtipoestablecimiento,
                             fesvcodigoestablecimiento, fesvcodigopos, fesvzip, fesvtipodte, ccnc, ccna, idusuariocrea)
VALUES
    ('FEX', 'FACTURA DE EXPORTACION CASA MATRIZ', 2, 'FFEX', 'USD', 'PE', 42, 11, 'SEXP', 'O', 'N', 'T',
     'DISTRIBUIDORA MORAVEL DE EL SALVADOR, S.A. DE C.V.', 'MORAVEL EL SALVADOR', 'BOULEVARD DEL HIPODROMO 123',
     'BOULEVARD DEL HIPODROMO 123, SAN SALVADOR', 'SAN SALVADOR', 'SAN SALVADOR', '0614-010190-101-2', 'S', 1, 3, 'S',
     '02', 'M001', 'P003', '0614', '11', 'NCR', 'NAB', 'admin'),
    ('TMKCF', 'CREDITO FISCAL MOSTRADOR', 29, 'FTMK', 'USD', 'POS', 40, 11, 'SVTA', 'O', 'N', 'M',
     'DISTRIBUIDORA MORAVEL DE EL SALVADOR, S.A. DE C.V.', 'MORAVEL EL SALVADOR', 'BOULEVARD DEL HIPODROMO 123',
     'BOULEVARD DEL HIPODROMO 123, SAN SALVADOR', 'SAN SALVADOR', 'SAN SALVADOR', '0614-010190-101-2', 'S', 1, 4, 'N',
     '02', 'M001', 'P004', '0614', '03', 'NCR', 'NAB', 'admin');
UPDATE series_facturas SET correlativo = 2 WHERE serie IN ('CCF', 'FCF');
INSERT INTO series_facturas_usuarios (serie, idusuario)
SELECT s.serie, u.idusuario FROM (VALUES ('FEX'), ('TMKCF')) AS s(serie)
 CROSS JOIN (VALUES ('admin'), ('factura1'), ('caja1'), ('super1')) AS u(idusuario);
INSERT INTO ventasagencias_series VALUES (1, 'FEX'), (1, 'TMKCF');

-- CCF-1 on credit to a taxpayer, FCF-1 cash to a consumer, FEX-1 an export (no tax), TMKCF-28 at the counter.
INSERT INTO facturas_enc (serie, numero, fecha, idcliente, tnombre, tnit, tdireccion, idvendedor, idmoneda, idtipopago, dias,
                          vence, pimpuesto, idusuario, tipodte, incoterm)
SELECT v.serie, v.numero, v.fecha, c.idcliente, c.nombre, c.nit, c.direccion, c.idvendedor, 'USD', t.idtipopago, v.dias,
       v.fecha::date + v.dias, v.pimpuesto, 'factura1', v.tipodte, v.incoterm
  FROM (VALUES ('CCF', 1, '00011', timestamp '2024-03-05 09:30:00', 30, 13, '03', NULL),
               ('FCF', 1, '00010', timestamp '2024-03-05 14:07:09', 0, 13, '01', NULL),
               ('FEX', 1, '00202', timestamp '2024-03-05 16:20:00', 0, 0, '11', 'FOB PUERTO DE ACAJUTLA'),
               ('TMKCF', 28, '00021', timestamp '2024-03-06 11:00:00', 0, 13, '03', NULL))
       AS v(serie, numero, idcliente, fecha, dias, pimpuesto, tipodte, incoterm)
  JOIN clientes c ON c.idcliente = v.idcliente
  CROSS JOIN LATERAL (SELECT idtipopago FROM tipo_pago WHERE dias <= v.dias ORDER BY dias DESC, idtipopago LIMIT 1) t;
INSERT INTO facturas_det (serie, numero, linea, idpresentacion, idarticulo, descripcion, presentacion, idbodega, cantidad, precio,
                          subtotal, iva, total, costo)
SELECT l.serie, l.numero, l.linea, p.idpresentacion, p.idarticulo, a.descripcion, p.presentacion, '01', l.cantidad, d.precio,
       CASE WHEN f.pimpuesto = 0 THEN round(l.cantidad * d.precio, 2) ELSE round(l.cantidad * d.precio / 1.13, 2) END,
       CASE WHEN f.pimpuesto = 0 THEN 0 ELSE round(l.cantidad * d.precio, 2) - round(l.cantidad * d.precio / 1.13, 2) END,
       round(l.cantidad * d.precio, 2), p.costo
  FROM (VALUES ('CCF', 1, 1, 10001, 12), ('CCF', 1, 2, 10004, 3), ('CCF', 1, 3, 10007, 5),
               ('FCF', 1, 1, 10002, 2), ('FCF', 1, 2, 10010, 1),
               ('FEX', 1, 1, 10011, 40), ('FEX', 1, 2, 10013, 25),
               ('TMKCF', 28, 1, 10003, 6)) AS l(serie, numero, linea, idpresentacion, cantidad)
  JOIN facturas_enc f ON f.serie = l.serie AND f.numero = l.numero
  JOIN presentaciones p ON p.idpresentacion = l.idpresentacion
  JOIN articulos a ON a.idarticulo = p.idarticulo
  JOIN listas_precios_det d ON d.idlistaprecios = 0 AND d.idzona = 0 AND d.idpresentacion = p.idpresentacion;
-- The invoices' totals as their documents compute them.
UPDATE facturas_enc f SET subtotal = t.neto, iva = t.total - t.neto, total = t.total, saldo = CASE WHEN f.dias > 0 THEN t.total ELSE 0 END
  FROM (SELECT x.serie, x.numero, round(sum(l.precio * l.cantidad), 2) AS neto, round(sum(l.precio_final * l.cantidad), 2) AS total
          FROM facturas_enc x CROSS JOIN LATERAL fesv_lineas(x.serie, x.numero) l GROUP BY x.serie, x.numero) t
 WHERE f.serie = t.serie AND f.numero = t.numero;
COMMIT;
