-- Printing after invoicing: series C prints on a form whose printer and offsets are set per series
-- (format 25, section [C] of Vexa.ini), beside series B on the common form (format 6); the batches
-- of orders PA-5 and PA-6 carry certificate files and orders PA-5 and PA-7 a customer's purchase
-- order, all on the document store (SYSDATA.XHTTP, the simulator scripts/run starts).
\ir lib/generar.sql

INSERT INTO series_facturas (serie, descripcion, correlativo, cxc_transaccion, idmoneda, serie_pedido, formato, largo,
                             tipor, anula, idcuentacaja, idcuentaclientes, idcuentaiva, idcuentaventas, checklist, tipo,
                             razonsocial, nombrecomercial, direccion, direccionrs, municipio, departamento, nit, face,
                             idagencia, establecimiento, codigopostal, ccnc, ccna, idusuariocrea)
VALUES
    ('C', 'FACTURA FORMA POR SERIE CENTRAL', 1, 'FCEN', 'Q', 'PX', 25, 5.5, 'SVTA', 'D',
     '1101-01', '1103-01', '2104-01', '4101-01', 'N', 'T', 'DISTRIBUIDORA MORAVEL, SOCIEDAD ANONIMA', 'DISTRIBUIDORA MORAVEL',
     '12 CALLE 4-55 ZONA 9', '12 CALLE 4-55 ZONA 9, GUATEMALA', 'GUATEMALA', 'GUATEMALA', '1234567-8', 'N', 1, 4,
     '01009', 'NCR', 'NAB', 'admin');
INSERT INTO series_facturas_usuarios (serie, idusuario)
SELECT 'C', u.idusuario FROM (VALUES ('admin'), ('factura1'), ('caja1'), ('super1')) AS u(idusuario);
INSERT INTO ventasagencias_series VALUES (1, 'C');
SELECT pg_temp.crear_facturas('C', 20, date '2026-11-01', date '2026-12-15', 20) \g /dev/null
UPDATE facturas_enc SET tipodte = NULL WHERE serie = 'C';

INSERT INTO lotes_documentos (idlote, nombrearchivo, descripcion, predeterminado, idusuario)
SELECT DISTINCT d.idlote, 'CERTIFICADO-' || l.numero_lote || '.pdf', 'CERTIFICADO DE CALIDAD', 1, 'admin'
  FROM pedidos_det d JOIN lotes l ON l.idlote = d.idlote
 WHERE d.serie = 'PA' AND d.numero IN (5, 6);
INSERT INTO pedidos_documentos (serie, numero, descripcion, idusuario) VALUES
    ('PA', 5, 'ORDEN DE COMPRA DEL CLIENTE', 'ventas1'),
    ('PA', 7, 'ORDEN DE COMPRA DEL CLIENTE', 'ventas1');
CALL ajustar_secuencias();
