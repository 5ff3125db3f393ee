-- Credit and debit notes. The note profile GFACE chooses how a note is certified and printed after it is
-- issued: 'JW01' here (the single-value form). To see the others, change it and reopen the note form:
--   scripts/db psql -c "UPDATE parametros SET valor = 'YK01' WHERE parametro = 'GFACE'"   -- with lines
--   ... 'GZ01' (with lines, another form) or 'OSKL' (single value, another form).
-- FelReporte is the certifier's public report of a document; its QR code is this address and the
-- note's authorization.
INSERT INTO parametros (parametro, valor, descripcion) VALUES
    ('GFACE', 'JW01', 'Perfil de certificacion e impresion de notas: JW01, YK01, GZ01, OSKL'),
    ('FelReporte', 'https://reportes.certificador.gt/ingfacereport/ingfacereport_documento?uuid=',
     'Consulta publica de un documento FEL (termina en uuid=)');

-- The electronic document each note transaction issues; credit notes in quetzales and in dollars.
UPDATE sistema_xop.cxc_transacciones
   SET eoperacion = CASE tipo2 WHEN 'N' THEN 'NCRE' WHEN 'D' THEN 'NDEB' ELSE 'NABN' END
 WHERE tipo2 IN ('N', 'D', 'A');

-- Two issued notes against FEL-10: a credit note certified (NCR-1) and a debit note waiting for its
-- certification (NDB-1), which "Re Imprimir" certifies and prints.
INSERT INTO ventasnotacredito (tipo, cxc_transaccion, serie, numero, serie_f, numero_f, idcliente, idmoneda, fecha, fechaemision,
                               total, estado, idusuario, tipodte)
SELECT v.tipo, v.transaccion, v.serie, 1, f.serie, f.numero, f.idcliente, f.idmoneda, v.fecha, v.fecha, v.total, 'E', 'factura1', v.dte
FROM facturas_enc f
CROSS JOIN (VALUES ('C', 'NCR', 'NC', timestamp '2026-12-16 10:15', 25.00, 'NCRE'),
                   ('D', 'NDB', 'ND', timestamp '2026-12-16 11:40', 15.50, 'NDEB')) AS v(tipo, transaccion, serie, fecha, total, dte)
WHERE f.serie = 'FEL' AND f.numero = 10;
INSERT INTO ventasnotacreditodet1 (idncr, cantidad, descripcion, valor)
SELECT n.idncr, 1, l.descripcion, l.valor
FROM ventasnotacredito n
JOIN (VALUES ('NCR', 'DESCUENTO POR PRONTO PAGO', 20.00), ('NCR', 'BONIFICACION POR VOLUMEN', 5.00),
             ('NDB', 'INTERESES POR MORA', 15.50)) AS l(transaccion, descripcion, valor) ON l.transaccion = n.cxc_transaccion
WHERE n.serie_f = 'FEL' AND n.numero_f = 10;
UPDATE ventasnotacredito SET estadofel = 1, cae = '7D3E9A10-4B2C-4F6E-9A1B-2C3D4E5F6A7B', idseriesat = '7D3E9A10', idsat = '1261455726',
                             fechacertificacion = '2026-12-16 10:16'
 WHERE cxc_transaccion = 'NCR' AND numero = 1;
UPDATE sistema_xop.cxc_transacciones SET correlativo = 2 WHERE codigo IN ('NCR', 'NDB');
