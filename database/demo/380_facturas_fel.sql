-- FEL invoices on the multi-branch letter layout: the Quetzaltenango agency's series FELO (format 249)
-- and the related company's FELR (format 302), each with invoices certified and invoices waiting for
-- their signature (the unsigned-invoice list of factura1); the developers' range series RQNV; the texts
-- the layout prints; and factura2, an invoicing clerk who may look at invoice previews but not print them.
\ir lib/generar.sql

INSERT INTO parametros (parametro, valor, descripcion) VALUES
    ('GiroEmpresa', 'IMPORTACION Y DISTRIBUCION DE PRODUCTOS DE CONSUMO MASIVO', 'Giro de la empresa en las facturas FEL'),
    ('FelCertificadorNombre', 'SIMULADOR FEL, S.A.', 'Certificador FEL en las facturas'),
    ('FelCertificadorNit', '12521337', 'NIT del certificador FEL en las facturas'),
    ('EmpresaRelacionadaWeb', 'www.distribuidoraaltiplano.com.gt', 'Pagina web de la empresa relacionada (formato 302)'),
    ('EmpresaRelacionadaMail', 'ventas@distribuidoraaltiplano.com.gt', 'Correo de la empresa relacionada (formato 302)'),
    ('EmpresaRelacionadaNombre', 'DISTRIBUIDORA ALTIPLANO, S.A.', 'Nombre corto de la empresa relacionada (formato 302)')
ON CONFLICT (parametro) DO NOTHING;

INSERT INTO usuarios (idusuario, nombre, clave, idusuariocrea, idagencia)
VALUES ('factura2', 'FACTURADOR SIN IMPRESION', hash_clave('factura2'), 'sys', 1)
ON CONFLICT (idusuario) DO NOTHING;
-- factura1's rights but printing from a preview (AD05).
INSERT INTO usuarios_permisos (idusuario, idmenu, especial, idusuariocrea)
SELECT 'factura2', p.idmenu, p.especial, 'sys' FROM usuarios_permisos p WHERE p.idusuario = 'factura1' AND p.idmenu <> 'AD05'
ON CONFLICT DO NOTHING;

INSERT INTO series_facturas (serie, descripcion, correlativo, cxc_transaccion, idmoneda, formato, largo, tipor, anula, tipo,
                             razonsocial, nombrecomercial, direccion, direccionrs, municipio, departamento, nit, face, tipodte,
                             eserie, idagencia, establecimiento, codigopostal, ccnc, ccna, idusuariocrea)
VALUES
    ('FELO', 'FACTURA ELECTRONICA AGENCIA QUETZALTENANGO', 1, 'FCEN', 'Q', 249, 11, 'SVTA', 'A', 'T',
     'DISTRIBUIDORA MORAVEL, SOCIEDAD ANONIMA', 'MORAVEL OCCIDENTE', '4 CALLE 12-05 ZONA 3', '4 CALLE 12-05 ZONA 3, QUETZALTENANGO',
     'QUETZALTENANGO', 'QUETZALTENANGO', '1234567-8', 'S', 'FACT', 'FELO', 2, 3, '09001', 'NCR', 'NAB', 'admin'),
    ('FELR', 'FACTURA ELECTRONICA EMPRESA RELACIONADA', 1, 'FCEN', 'Q', 302, 11, 'SVTA', 'A', 'T',
     'DISTRIBUIDORA ALTIPLANO, SOCIEDAD ANONIMA', 'ALTIPLANO', '6 AVENIDA 0-60 ZONA 4', '6 AVENIDA 0-60 ZONA 4, MIXCO',
     'MIXCO', 'GUATEMALA', '7654321-3', 'S', 'FACT', 'FELR', 1, 4, '01057', 'NCR', 'NAB', 'admin'),
    ('RQNV', 'FACTURA ELECTRONICA RANGO DE DESARROLLO', 1, 'FCEN', 'Q', 249, 11, 'SVTA', 'A', 'T',
     'DISTRIBUIDORA MORAVEL, SOCIEDAD ANONIMA', 'DISTRIBUIDORA MORAVEL', '12 CALLE 4-55 ZONA 9', '12 CALLE 4-55 ZONA 9, GUATEMALA',
     'GUATEMALA', 'GUATEMALA', '1234567-8', 'S', 'FACT', 'RQNV', 1, 1, '01009', 'NCR', 'NAB', 'admin');
INSERT INTO series_facturas_usuarios (serie, idusuario)
SELECT s.serie, u.idusuario FROM (VALUES ('FELO'), ('FELR'), ('RQNV')) AS s(serie)
CROSS JOIN (VALUES ('admin'), ('factura1'), ('factura2'), ('super1')) AS u(idusuario);
INSERT INTO ventasagencias_series VALUES (2, 'FELO'), (1, 'FELR'), (1, 'RQNV');

-- December's invoices: the last three of FELO and the last two of FELR wait for their signature; RQNV's
-- three all do.
SELECT pg_temp.crear_facturas('FELO', 40, date '2026-12-01', date '2026-12-15', 3) \g /dev/null
SELECT pg_temp.crear_facturas('FELR', 20, date '2026-12-01', date '2026-12-15', 2) \g /dev/null
SELECT pg_temp.crear_facturas('RQNV', 3, date '2026-12-14', date '2026-12-15', 3) \g /dev/null
