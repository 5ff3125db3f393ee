-- Multi-branch reprints: one series per format 247-250, 255-260 and 302 ("ML" and the format), each with its
-- own issuer, and one invoice to reprint in each from the invoice query: FEL ones certified, earlier-scheme
-- (GFACE) ones with their registration, dollar invoices (248, 256, 257, 259, 260), a cancelled ML249-1 and
-- ML250-1, and ML248-2 of 2019 and ML248-3 of 2018 for the free-zone legends of installation 2
-- (`UPDATE sysdata SET idcliente = 2` shows them; 1 puts the demo back).
INSERT INTO parametros (parametro, valor, descripcion) VALUES
    ('PagareBeneficiario', 'DISTRIBUIDORA MORAVEL, SOCIEDAD ANONIMA', 'Beneficiario de la clausula cambiaria de las reimpresiones'),
    ('SegundaEmpresaRazonSocial', 'COMERCIALIZADORA DEL PACIFICO, S.A.', 'Razon social de la segunda empresa (formatos 255 a 260)'),
    ('NoRetenedor', 'N', 'S oculta la leyenda de agente retenedor del formato 248')
ON CONFLICT (parametro) DO NOTHING;
UPDATE articulos SET paisorigen = CASE WHEN idfamilia % 3 = 0 THEN 'MEXICO' ELSE 'GUATEMALA' END WHERE paisorigen = '';

INSERT INTO series_facturas (serie, descripcion, correlativo, cxc_transaccion, idmoneda, formato, largo, tipor, anula, tipo, razonsocial,
                             nombrecomercial, direccion, municipio, departamento, nit, idagencia, idusuariocrea)
SELECT 'ML' || f, 'FACTURA MULTILOCAL FORMATO ' || f, 4, 'FCEN', CASE WHEN f IN (248, 256, 257, 259, 260) THEN 'USD' ELSE 'Q' END,
       f, 11, CASE WHEN f IN (248, 257, 260) THEN 'SEXP' ELSE 'SVTA' END, 'A', 'T',
       CASE WHEN f BETWEEN 255 AND 260 THEN 'COMERCIALIZADORA DEL PACIFICO, S.A.' ELSE 'DISTRIBUIDORA MORAVEL, SOCIEDAD ANONIMA' END,
       CASE WHEN f BETWEEN 255 AND 260 THEN 'PACIFICO ESCUINTLA' ELSE 'MORAVEL SUCURSAL ' || f END,
       (f - 240) || ' AVENIDA 3-15 ZONA 1', 'ESCUINTLA', 'ESCUINTLA', CASE WHEN f BETWEEN 255 AND 260 THEN '9876543-2' ELSE '1234567-8' END,
       1, 'admin'
FROM unnest(ARRAY[247, 248, 249, 250, 255, 256, 257, 258, 259, 260, 302]) AS f
ON CONFLICT (serie) DO NOTHING;
INSERT INTO series_facturas_usuarios (serie, idusuario)
SELECT 'ML' || f, u FROM unnest(ARRAY[247, 248, 249, 250, 255, 256, 257, 258, 259, 260, 302]) AS f
CROSS JOIN unnest(ARRAY['admin', 'factura1']) AS u
ON CONFLICT DO NOTHING;

INSERT INTO facturas_enc (serie, numero, fecha, idcliente, tnombre, tnit, tdireccion, idvendedor, idmoneda, idtipopago, dias, vence,
                          pimpuesto, subtotal, iva, total, saldo, idusuario, estado, fechaanulacion, idusuarioanula, motivoanulacion,
                          serieface, dte, eres1, eres2)
SELECT x.serie, x.numero, x.fecha, c.idcliente, c.nombre, c.nit, c.direccion, '001', s.idmoneda, 2, 30, x.fecha::date + 30, 12,
       1071.43, 128.57, 1200.00, 0, 'factura1', CASE WHEN x.anulada THEN 'A' ELSE 'V' END,
       CASE WHEN x.anulada THEN x.fecha + interval '3 hours' END, CASE WHEN x.anulada THEN 'factura1' END,
       CASE WHEN x.anulada THEN 'ERROR EN PRECIOS' END,
       CASE WHEN x.gface THEN 'FACE-63-' || x.serie || '-001' END, CASE WHEN x.gface THEN (20170000 + x.numero)::text END,
       CASE WHEN x.gface THEN 'RESOLUCION No. 2016-5-' || substr(x.serie, 3) || '-1 DE FECHA 15-01-2016' END,
       CASE WHEN x.gface THEN 'AUTORIZA DEL 1 AL 100000' END
FROM (VALUES ('ML247', 1, timestamp '2026-11-02 09:15', false, false), ('ML247', 2, '2017-06-01 08:00', true, false),
             ('ML248', 1, '2026-11-03 10:20', false, false), ('ML248', 2, '2019-01-02 09:00', true, false),
             ('ML248', 3, '2018-11-20 16:45', true, false), ('ML249', 1, '2026-11-04 11:00', false, true),
             ('ML250', 1, '2026-11-05 19:30', false, true), ('ML250', 2, '2017-08-15 11:00', true, false),
             ('ML255', 1, '2017-09-01 10:00', true, false), ('ML256', 1, '2017-09-02 10:00', true, false),
             ('ML257', 1, '2017-09-03 10:00', true, false), ('ML258', 1, '2026-11-06 10:00', false, false),
             ('ML259', 1, '2026-11-07 10:00', false, false), ('ML260', 1, '2026-11-08 10:00', false, false),
             ('ML302', 1, '2026-11-09 10:00', false, false)) AS x(serie, numero, fecha, gface, anulada)
JOIN series_facturas s ON s.serie = x.serie
JOIN clientes c ON c.idcliente = '00003'
ON CONFLICT (serie, numero) DO NOTHING;

INSERT INTO facturas_det (serie, numero, linea, idpresentacion, idarticulo, descripcion, presentacion, idlote, idbodega, cantidad, precio,
                          subtotal, iva, total, costo)
SELECT f.serie, f.numero, l.linea, p.idpresentacion, p.idarticulo, a.descripcion, p.presentacion,
       (SELECT min(t.idlote) FROM lotes t WHERE t.idpresentacion = p.idpresentacion), '01', l.cantidad, l.precio, l.subtotal, l.iva,
       l.total, p.costo
FROM facturas_enc f
CROSS JOIN (VALUES (1, 10001, 10, 50, 446.43, 53.57, 500.00), (2, 10004, 4, 175, 625.00, 75.00, 700.00))
    AS l(linea, idpresentacion, cantidad, precio, subtotal, iva, total)
JOIN presentaciones p ON p.idpresentacion = l.idpresentacion
JOIN articulos a ON a.idarticulo = p.idarticulo
WHERE f.serie LIKE 'ML%' AND NOT EXISTS (SELECT 1 FROM facturas_det d WHERE d.serie = f.serie AND d.numero = f.numero);

-- The FEL certification last, as every document's; the earlier scheme's invoices keep only their CAE.
UPDATE facturas_enc SET cae = upper(md5('demo' || serie || numero)::uuid::text),
                        estadofel = CASE WHEN dte IS NULL THEN CASE WHEN estado = 'A' THEN 2 ELSE 1 END ELSE 0 END,
                        idseriesat = CASE WHEN dte IS NULL THEN upper(left(md5('demo' || serie || numero), 8)) END,
                        idsat = CASE WHEN dte IS NULL THEN (3000000000 + numero * 1000 + substr(serie, 3)::integer)::text END,
                        fechacertificacion = fecha + interval '40 seconds'
WHERE serie LIKE 'ML%' AND cae IS NULL;
