-- Turns a freshly loaded demo company into its El Salvador twin: country "sv", US dollars, 13 %
-- VAT, electronic documents (DTE) instead of FEL, and two series printing with format 40 (tax
-- credit invoice, DTE 03) and 41 (final-consumer invoice, DTE 01). Meant for a second database:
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
DELETE FROM cobros;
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
COMMIT;
