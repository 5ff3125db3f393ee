-- Lost sales of the last months of the history, in both agencies: sellers in order entry and the
-- counter (one without customer), priced from the general list; and the reasons a sale is lost.
INSERT INTO motivos_ventaperdida (motivovp, idusuariocrea) VALUES
    ('SIN EXISTENCIA', 'admin'), ('PRECIO ALTO', 'admin'), ('PRESENTACION NO DISPONIBLE', 'admin'),
    ('ENTREGA TARDIA', 'admin');
INSERT INTO ventas_perdidas (idagencia, fecha, idpresentacion, cantidad, precio, total, existencia, idcliente, tcliente, serie,
                             idusuario)
SELECT CASE WHEN i % 3 = 0 THEN 2 ELSE 1 END,
       timestamp '2026-07-01 08:30' + (i * 37 % 180) * interval '1 day' + (i * 53 % 600) * interval '1 minute',
       p.idpresentacion, 1 + i % 12,
       coalesce(l.precio, 0), round(coalesce(l.precio, 0) * (1 + i % 12), 2),
       CASE WHEN i % 4 = 0 THEN 0 ELSE 5 + i % 20 END,
       CASE WHEN i % 10 = 9 THEN NULL ELSE lpad((1 + i * 7 % 200)::text, 5, '0') END,
       NULL,
       CASE WHEN i % 10 = 9 THEN 'POS' WHEN i % 3 = 0 THEN 'PX' ELSE 'PA' END,
       CASE WHEN i % 10 = 9 THEN 'caja1' WHEN i % 3 = 0 THEN 'ventas2' ELSE 'ventas1' END
FROM generate_series(1, 120) AS i
JOIN presentaciones p ON p.idpresentacion = 10001 + (i * 97 % 2000)
LEFT JOIN listas_precios_det l ON l.idlistaprecios = 0 AND l.idpresentacion = p.idpresentacion AND l.idzona = 0;
