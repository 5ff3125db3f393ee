-- Documents on the store that expire: certificates of the batch of order PA-5 and documents of the first
-- article, one past its expiry, one expiring today, one within 90 days and one far off, so the documents
-- window shows its colours; and a precursor customer (00007) with its authorization, documents and
-- quotas of controlled articles (family 40). Expiry dates follow the load's date; the files themselves
-- are made by the store simulator when first opened.

INSERT INTO documentos_tipos (tipodocumento, idopciondoc, idusuariocrea) VALUES
    ('CERTIFICADO DE ANALISIS', 1, 'admin'),
    ('HOJA DE SEGURIDAD', 1, 'admin'),
    ('FICHA TECNICA', 2, 'admin')
ON CONFLICT (idopciondoc, tipodocumento) DO NOTHING;

WITH n AS (
    UPDATE documentos_correlativos SET siguiente = siguiente + 8 WHERE tipo = 'DocLo' RETURNING siguiente - 8 AS primero
), lote AS (
    SELECT min(d.idlote) AS idlote FROM pedidos_det d WHERE d.serie = 'PA' AND d.numero = 5 AND d.idlote IS NOT NULL
), t AS (
    SELECT idtipodocumento FROM documentos_tipos WHERE idopciondoc = 1 AND tipodocumento = 'CERTIFICADO DE ANALISIS'
), v(k, descripcion, dias) AS (
    VALUES (0, 'CERTIFICADO VENCIDO', -15), (1, 'CERTIFICADO QUE VENCE HOY', 0), (2, 'CERTIFICADO POR VENCER', 30),
           (3, 'CERTIFICADO VIGENTE', 400)
)
INSERT INTO lotes_documentos (iddocumento, idlote, nombrearchivo, descripcion, vence, idusuario, idtipodocumento, notas)
SELECT n.primero + v.k, lote.idlote, (n.primero + v.k) || '.pdf', v.descripcion, current_date + v.dias, 'admin',
       t.idtipodocumento, 'Documento de demostracion'
  FROM n, lote, t, v
 WHERE lote.idlote IS NOT NULL;

WITH n AS (
    SELECT siguiente - 4 AS primero FROM documentos_correlativos WHERE tipo = 'DocLo'
), t AS (
    SELECT idtipodocumento FROM documentos_tipos WHERE idopciondoc = 2 AND tipodocumento = 'FICHA TECNICA'
), v(k, descripcion, dias) AS (
    VALUES (0, 'FICHA TECNICA VENCIDA', -40), (1, 'FICHA TECNICA POR VENCER', 10), (2, 'FICHA TECNICA VIGENTE', 300),
           (3, 'FICHA TECNICA SIN VENCIMIENTO', NULL)
)
INSERT INTO articulos_documentos (iddocumento, idarticulo, nombrearchivo, olink, descripcion, vence, idtipodocumento, idusuario)
SELECT n.primero + v.k, 'A00001', (n.primero + v.k) || '.pdf', 'A00001', v.descripcion, current_date + v.dias,
       t.idtipodocumento, 'admin'
  FROM n, t, v;

-- The precursor customer.
INSERT INTO clientes_precursores_autorizacion (idcliente, representante, vencimiento, estado, idusuariocrea, fechacrea)
VALUES ('00007', 'MARIA FERNANDA LOPEZ CASTILLO', current_date + 75, true, 'admin', timestamp '2026-09-01 09:30');

WITH n AS (
    UPDATE documentos_correlativos SET siguiente = siguiente + 3 WHERE tipo = 'DocPR' RETURNING siguiente - 3 AS primero
), v(k, descripcion, dias) AS (
    VALUES (0, 'LICENCIA DE PRECURSORES 2025', -20), (1, 'LICENCIA DE PRECURSORES 2026', 45), (2, 'PATENTE DE COMERCIO', NULL)
)
INSERT INTO clientes_precursores_documentos (iddocumento, idcliente, descripcion, vence, idusuario, fecha)
SELECT n.primero + v.k, '00007', v.descripcion, current_date + v.dias, 'admin', timestamp '2026-09-01 09:45' + v.k * interval '1 minute'
  FROM n, v;

INSERT INTO clientes_precursores (idcliente, idarticulo, cuota, idusuariocrea, fechacrea)
SELECT '00007', a.idarticulo, 250 * row_number() OVER (ORDER BY a.idarticulo), 'admin', timestamp '2026-09-01 10:00'
  FROM (SELECT idarticulo FROM articulos WHERE regulado AND NOT descontinuado ORDER BY idarticulo LIMIT 3) a
ON CONFLICT (idcliente, idarticulo) DO NOTHING;
