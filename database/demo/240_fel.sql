-- FEL at the certifier simulator (tools/felsim, started by scripts/run, which writes its address into
-- the four service settings): the certifier account, the issuer's phrases, receptors identified by CUI
-- and as foreigners, and an exempt export exchange-bill series with one invoice waiting for certification.
-- The account's keys are drawn at load time: the simulator takes any, and no key is written in a file.
INSERT INTO parametros (parametro, valor, descripcion) VALUES
    ('FelFirmador', 'http://127.0.0.1:18090', 'Servicio de firma del certificador FEL'),
    ('FelCertificador', 'http://127.0.0.1:18090', 'Servicio de certificacion y anulacion FEL'),
    ('FelReceptores', 'http://127.0.0.1:18090', 'Consulta de NIT del certificador FEL'),
    ('FelServicios', 'http://127.0.0.1:18090', 'Servicios externos del certificador FEL (token y CUI)'),
    ('FelUsuario1', 'MORAVEL_DEMO', 'Usuario del certificador FEL'),
    ('FelUsuario2', 'MORAVEL_DEMO', 'Alias de firma del certificador FEL'),
    ('FelPassword1', encode(gen_random_bytes(16), 'hex'), 'Llave del certificador FEL'),
    ('FelPassword2', encode(gen_random_bytes(16), 'hex'), 'Llave de firma del certificador FEL'),
    ('FelMail1', 'facturas@moravel.com.gt', 'Copia de cada documento certificado'),
    ('FelAdendas', '0', '1: codigo del articulo en la descripcion y adenda en el documento'),
    ('FelCodigoExportador', 'EXP-0001', 'Codigo de exportador ante la SAT');

INSERT INTO fel_frases (orden, valor) VALUES (1, '1,1'), (2, '2,1');

INSERT INTO clientes (idcliente, nombre, direccion, telefono, nit, nif, mail, idvendedor, limite, dias, idsegmentoventa,
                      idcanalventa, autoriza, idclasificacion, idzona, feidtipodocumento, fenumerodocumento, idusuariocrea)
VALUES
    ('00201', 'MARIA JOSE CASTILLO', 'ALDEA SAN JUAN, SACATEPEQUEZ', '5555-0201', 'C/F', NULL, NULL, '001', 0, 0, 2, 1, 1, 2, 1,
     'CUI', '1234567890101', 'admin'),
    ('00202', 'GLOBAL TRADERS LLC', '1200 BRICKELL AVENUE, SUITE 1950, MIAMI, FLORIDA 33131, UNITED STATES OF AMERICA',
     '+1 305 555 0100', 'C/F', 'US-778899', 'purchasing@globaltraders.test', '001', 50000, 60, 1, 1, 1, 1, 1,
     'EXT', 'EXT778899', 'admin');
SELECT setval('clientes_correlativo', greatest(202, (SELECT last_value FROM clientes_correlativo))) \g /dev/null

INSERT INTO series_facturas (serie, descripcion, correlativo, cxc_transaccion, idmoneda, formato, largo, tipor, anula, tipo,
                             razonsocial, nombrecomercial, direccion, direccionrs, municipio, departamento, nit, face, tipodte,
                             eserie, idagencia, establecimiento, codigopostal, exportacion, ccnc, ccna, idusuariocrea)
VALUES ('FCAM', 'FACTURA CAMBIARIA DE EXPORTACION', 2, 'FEXP', 'USD', 248, 11, 'SEXP', 'A', 'T',
        'DISTRIBUIDORA MORAVEL, SOCIEDAD ANONIMA', 'DISTRIBUIDORA MORAVEL', '12 CALLE 4-55 ZONA 9', '12 CALLE 4-55 ZONA 9, GUATEMALA',
        'GUATEMALA', 'GUATEMALA', '1234567-8', 'S', 'FCAM', 'FCAM', 1, 1, '01009', 'S', 'NCD', 'NAB', 'admin');
INSERT INTO series_facturas_usuarios (serie, idusuario) VALUES ('FCAM', 'admin'), ('FCAM', 'factura1');
INSERT INTO ventasagencias_series VALUES (1, 'FCAM');

INSERT INTO facturas_enc (serie, numero, fecha, idcliente, tnombre, tnit, tdireccion, idvendedor, idmoneda, tasa, idtipopago,
                          dias, vence, idtipoprecio, pimpuesto, subtotal, iva, total, saldo, idusuario, tipodte)
SELECT 'FCAM', 1, timestamp '2026-12-15 10:30', c.idcliente, c.nombre, c.nit, c.direccion, c.idvendedor, 'USD', 7.6650, 4, 60,
       date '2027-02-13', 'N', 0, t.total, 0, t.total, t.total, 'factura1', 'FCAM'
FROM clientes c
CROSS JOIN (SELECT sum(round(p.costo * 1.4 / 7.665, 2) * 100) AS total
            FROM (SELECT costo FROM presentaciones ORDER BY idpresentacion LIMIT 2) p) t
WHERE c.idcliente = '00202';
INSERT INTO facturas_det (serie, numero, linea, idpresentacion, idarticulo, descripcion, presentacion, idlote, idbodega, cantidad,
                          precio, subtotal, iva, total, costo)
SELECT 'FCAM', 1, row_number() OVER (ORDER BY p.idpresentacion), p.idpresentacion, p.idarticulo, a.descripcion, p.presentacion,
       (SELECT min(idlote) FROM lotes l WHERE l.idpresentacion = p.idpresentacion), '01', 100, round(p.costo * 1.4 / 7.665, 2),
       round(p.costo * 1.4 / 7.665, 2) * 100, 0, round(p.costo * 1.4 / 7.665, 2) * 100, p.costo
FROM (SELECT * FROM presentaciones ORDER BY idpresentacion LIMIT 2) p
JOIN articulos a ON a.idarticulo = p.idarticulo;
