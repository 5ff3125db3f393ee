-- Builders of the demo company's bulk rows, shared by the demo load and database/demo/generate.
-- Session-local (pg_temp) so they leave nothing behind; every value is arithmetic on the row
-- number, so a load gives the same company every time.

-- A fixed pseudo-random number in 0 .. m-1 for row n and stream k.
CREATE FUNCTION pg_temp.h(n bigint, k integer, m integer) RETURNS integer LANGUAGE sql IMMUTABLE AS $$
    SELECT ((hashint8extended(n, k) & 2147483647) % m)::integer
$$;

-- A Guatemalan NIT with its check digit (weights 2, 3, ... from the right; 10 is written K).
CREATE FUNCTION pg_temp.nit_gt(base bigint) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE d text := base::text; s integer := 0; i integer; c integer;
BEGIN
    FOR i IN 1 .. length(d) LOOP
        s := s + substr(d, length(d) - i + 1, 1)::integer * (i + 1);
    END LOOP;
    c := (11 - s % 11) % 11;
    RETURN d || '-' || CASE WHEN c = 10 THEN 'K' ELSE c::text END;
END $$;

CREATE FUNCTION pg_temp.codigo_cliente(n bigint) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT lpad(n::text, greatest(5, length(n::text)), '0')
$$;

-- EAN-13 with country prefix 740 and its check digit.
CREATE FUNCTION pg_temp.ean13(n bigint) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE d text := '7409' || lpad(n::text, 8, '0'); s integer := 0; i integer;
BEGIN
    FOR i IN 1 .. 12 LOOP
        s := s + substr(d, i, 1)::integer * CASE WHEN i % 2 = 0 THEN 3 ELSE 1 END;
    END LOOP;
    RETURN d || ((10 - s % 10) % 10)::text;
END $$;

-- Customers desde .. hasta. Every tenth buys as a final consumer ('C/F'); one in twenty is blocked.
CREATE FUNCTION pg_temp.crear_clientes(desde integer, hasta integer) RETURNS void LANGUAGE plpgsql AS $$
DECLARE
    giros text[] := ARRAY['COMERCIAL', 'DISTRIBUIDORA', 'FERRETERIA', 'ABARROTERIA', 'SUPERMERCADO', 'FARMACIA',
                          'TIENDA', 'INDUSTRIAS', 'AGROPECUARIA', 'RESTAURANTE', 'PANADERIA', 'LIBRERIA'];
    nombres text[] := ARRAY['LA ESTRELLA', 'EL SOL', 'SAN JOSE', 'LOS ANDES', 'EL PROGRESO', 'LA ESPERANZA', 'SANTA ANA',
                            'EL QUETZAL', 'LA UNION', 'MONTERREY', 'LAS AMERICAS', 'EL CARMEN', 'SAN MIGUEL', 'LA PAZ',
                            'EL ROBLE', 'LA CEIBA', 'DON PEDRO', 'DOÑA MARTA', 'LOS PINOS', 'EL MIRADOR', 'SAN CRISTOBAL',
                            'LA PRIMAVERA', 'EL VALLE', 'SANTA LUCIA', 'LA FUENTE', 'O''BRIEN', 'EL AGUILA',
                            'LOS VOLCANES', 'LA ANTIGUA', 'EL LAGO'];
    municipios text[] := ARRAY['GUATEMALA', 'MIXCO', 'VILLA NUEVA', 'SAN MIGUEL PETAPA', 'QUETZALTENANGO', 'ESCUINTLA',
                               'ANTIGUA GUATEMALA', 'COBAN', 'HUEHUETENANGO', 'CHIMALTENANGO'];
    departamentos text[] := ARRAY['GUATEMALA', 'GUATEMALA', 'GUATEMALA', 'GUATEMALA', 'QUETZALTENANGO', 'ESCUINTLA',
                                  'SACATEPEQUEZ', 'ALTA VERAPAZ', 'HUEHUETENANGO', 'CHIMALTENANGO'];
BEGIN
    INSERT INTO clientes (idcliente, nombre, razonsocial, direccion, telefono, nit, mail, idvendedor, limite, dias, gracia,
                          maxd, idsegmentoventa, idcanalventa, dia_pago, autoriza, idclasificacion, idzona,
                          feidtipodocumento, fenumerodocumento, distribuidor, retenedor, idusuariocrea, fechacrea)
    SELECT pg_temp.codigo_cliente(n),
           giros[1 + pg_temp.h(n, 1, 12)] || ' ' || nombres[1 + pg_temp.h(n, 2, 30)]
               || CASE WHEN cf THEN '' WHEN n % 3 = 0 THEN ', S.A.' ELSE '' END,
           CASE WHEN cf THEN NULL ELSE giros[1 + pg_temp.h(n, 1, 12)] || ' ' || nombres[1 + pg_temp.h(n, 2, 30)] || ', SOCIEDAD ANONIMA' END,
           (1 + pg_temp.h(n, 3, 30)) || ' AVENIDA ' || (1 + pg_temp.h(n, 4, 40)) || '-' || lpad((1 + pg_temp.h(n, 5, 90))::text, 2, '0')
               || ' ZONA ' || (1 + pg_temp.h(n, 6, 18)) || ', ' || municipios[1 + m],
           (2000 + pg_temp.h(n, 7, 8000))::text || '-' || lpad(pg_temp.h(n, 8, 10000)::text, 4, '0'),
           CASE WHEN cf THEN 'C/F' ELSE pg_temp.nit_gt(100000 + (n * 7919) % 9800000) END,
           CASE WHEN n % 4 = 0 THEN 'compras' || n || '@cliente.test' END,
           lpad((1 + n % 4)::text, 3, '0'),
           CASE WHEN cf THEN 0 ELSE (pg_temp.h(n, 9, 20) * 2500)::numeric END,
           CASE WHEN cf THEN 0 ELSE (ARRAY[0, 15, 30, 30, 60])[1 + pg_temp.h(n, 10, 5)] END,
           CASE WHEN cf THEN 0 ELSE pg_temp.h(n, 11, 8) END,
           CASE WHEN cf THEN 0 ELSE (ARRAY[0, 5, 10, 15])[1 + pg_temp.h(n, 12, 4)] END,
           1 + pg_temp.h(n, 13, 3), 1 + pg_temp.h(n, 14, 3),
           CASE WHEN cf THEN '' ELSE (ARRAY['', '1', '135', '24', '5', '246'])[1 + pg_temp.h(n, 15, 6)] END,
           CASE WHEN n % 20 = 7 THEN 2 ELSE 1 END,
           1 + pg_temp.h(n, 16, 3),
           CASE WHEN m = 4 THEN 3 WHEN m < 4 THEN 1 ELSE 2 END,
           CASE WHEN cf THEN NULL ELSE 'NIT' END,
           CASE WHEN cf THEN NULL ELSE ((100000 + (n * 7919) % 9800000))::text END,
           CASE WHEN n % 25 = 0 THEN 'S' ELSE 'N' END,
           CASE WHEN n % 50 = 0 THEN 1 ELSE 0 END,
           'admin', timestamp '2025-01-02 08:00' + (n % 600) * interval '1 day'
      FROM generate_series(desde, hasta) AS n,
           LATERAL (SELECT n % 10 = 0 AS cf, pg_temp.h(n, 17, 10) AS m) AS x;

    INSERT INTO clientes_direcciones (idcliente, tipo, direccion1, direccion2, municipio, departamento)
    SELECT pg_temp.codigo_cliente(n), 'P', split_part(c.direccion, ',', 1), 'ZONA ' || (1 + pg_temp.h(n, 6, 18)),
           municipios[1 + pg_temp.h(n, 17, 10)], departamentos[1 + pg_temp.h(n, 17, 10)]
      FROM generate_series(desde, hasta) AS n JOIN clientes c ON c.idcliente = pg_temp.codigo_cliente(n);
    INSERT INTO clientes_direcciones (idcliente, tipo, direccion1, direccion2, municipio, departamento)
    SELECT pg_temp.codigo_cliente(n), 'E', 'BODEGA ' || (1 + n % 9) || ', KM ' || (5 + pg_temp.h(n, 18, 40)) || ' CARRETERA AL PACIFICO',
           'ENTREGA EN HORARIO DE 8 A 16', municipios[1 + pg_temp.h(n, 19, 10)], departamentos[1 + pg_temp.h(n, 19, 10)]
      FROM generate_series(desde, hasta) AS n WHERE n % 3 = 0 AND n % 10 <> 0;
    -- The places' codes, when they are loaded (the demo load names its places after this, in a file of its own).
    UPDATE clientes_direcciones d SET idpais = l.idpais, idestado = l.idestado, idciudad = l.idciudad, codigopostal = l.idciudad
      FROM estados e JOIN ciudades l ON l.idpais = e.idpais AND l.idestado = e.idestado
     WHERE d.idcliente IN (SELECT pg_temp.codigo_cliente(n) FROM generate_series(desde, hasta) AS n) AND d.idpais IS NULL
       AND e.idpais = 'GT' AND e.nombre = d.departamento AND l.nombre = d.municipio;
    INSERT INTO clientes_contactos (idcliente, nombre, puesto, telefono, mail)
    SELECT pg_temp.codigo_cliente(n),
           (ARRAY['ANA', 'LUIS', 'MARIA', 'JOSE', 'CARMEN', 'PEDRO', 'SOFIA', 'JORGE'])[1 + pg_temp.h(n, 20, 8)] || ' ' ||
           (ARRAY['PEREZ', 'LOPEZ', 'GARCIA', 'MORALES', 'HERNANDEZ', 'CASTILLO', 'RAMIREZ', 'OROZCO'])[1 + pg_temp.h(n, 21, 8)],
           (ARRAY['COMPRAS', 'GERENCIA', 'CONTABILIDAD', 'BODEGA'])[1 + pg_temp.h(n, 22, 4)],
           (3000 + pg_temp.h(n, 23, 6000))::text || '-' || lpad(pg_temp.h(n, 24, 10000)::text, 4, '0'),
           'contacto' || n || '@cliente.test'
      FROM generate_series(desde, hasta) AS n WHERE n % 2 = 0 AND n % 10 <> 0;
    PERFORM setval('clientes_correlativo', greatest(hasta, (SELECT last_value FROM clientes_correlativo)));
END $$;

-- Articles desde .. hasta, two presentations each (unit and box), with batches, stock in the
-- warehouses and general-list prices (tax included, about 35 % over cost).
CREATE FUNCTION pg_temp.crear_articulos(desde integer, hasta integer) RETURNS void LANGUAGE plpgsql AS $$
DECLARE
    marcas text[] := ARRAY['BRILLO', 'DORADO', 'SUPREMO', 'DEL CAMPO', 'MAYA', 'PREMIUM', 'ECONOMICO', 'TROPICAL',
                           'ALPINO', 'CENTRAL'];
    variantes text[] := ARRAY['ORIGINAL', 'LIGHT', 'EXTRA', 'CLASICO', 'NATURAL', 'LIMON', 'FRESA', 'INDUSTRIAL',
                              'FAMILIAR', 'ESPECIAL', 'PLUS', 'ULTRA'];
    nfam integer := (SELECT count(*) FROM familias);
BEGIN
    INSERT INTO articulos (idarticulo, descripcion, idfamilia, marca, proveedor, descripcionp, descontinuado, regulado,
                           idusuariocrea, fechacrea)
    SELECT 'A' || lpad(n::text, greatest(5, length(n::text)), '0'),
           f.descripcion || ' ' || marcas[1 + pg_temp.h(n, 31, 10)] || ' ' || variantes[1 + pg_temp.h(n, 32, 12)],
           f.idfamilia, marcas[1 + pg_temp.h(n, 31, 10)],
           (ARRAY['QUIMICA NACIONAL', 'ALIMENTOS DEL SUR', 'IMPORTADORA CENTROAMERICANA', 'INDUSTRIAS UNIDAS',
                  'PRODUCTOS DE CALIDAD'])[1 + pg_temp.h(n, 33, 5)],
           'PROD. ' || f.descripcion || ' REF-' || (1000 + n),
           n % 50 = 17, f.idfamilia = 40, 'admin', timestamp '2024-06-01 08:00' + (n % 500) * interval '1 day'
      FROM generate_series(desde, hasta) AS n JOIN familias f ON f.idfamilia = 1 + (n - 1) % nfam;

    INSERT INTO presentaciones (idpresentacion, idarticulo, presentacion, unidad, factor, ean, costo, peso, idusuariocrea, fechacrea)
    SELECT 10000 + 2 * n - 2 + k,
           'A' || lpad(n::text, greatest(5, length(n::text)), '0'),
           CASE WHEN k = 1 THEN u.unidad_txt ELSE 'CAJA ' || u.factor || ' X ' || u.unidad_txt END,
           u.unidad, CASE WHEN k = 1 THEN 1 ELSE u.factor END,
           pg_temp.ean13(2 * n - 2 + k),
           round(c.costo * CASE WHEN k = 1 THEN 1 ELSE u.factor * 0.97 END, 4),
           CASE WHEN k = 1 THEN 1 ELSE u.factor END, 'admin', timestamp '2024-06-01 08:00' + (n % 500) * interval '1 day'
      FROM generate_series(desde, hasta) AS n
     CROSS JOIN generate_series(1, 2) AS k
     CROSS JOIN LATERAL (SELECT (ARRAY['UN', 'KG', 'LT', 'UN'])[1 + pg_temp.h(n, 34, 4)] AS unidad,
                                (ARRAY[6, 12, 24, 48])[1 + pg_temp.h(n, 35, 4)] AS factor,
                                (ARRAY['UNIDAD', 'BOLSA 1 KG', 'BOTELLA 1 LT', 'PAQUETE'])[1 + pg_temp.h(n, 34, 4)] AS unidad_txt) AS u
     CROSS JOIN LATERAL (SELECT (1 + pg_temp.h(n, 36, 6000) / 100.0)::numeric AS costo) AS c;

    -- One batch per presentation, a second one for every fifth; food families expire.
    INSERT INTO lotes (idpresentacion, numero_lote, fecha_produccion, fecha_vencimiento)
    SELECT p, 'L' || lpad(p::text, 6, '0') || '-' || b,
           date '2026-01-05' + pg_temp.h(p, 37 + b, 300),
           CASE WHEN (SELECT idfamilia FROM articulos a JOIN presentaciones x USING (idarticulo) WHERE x.idpresentacion = p) BETWEEN 4 AND 22
                THEN date '2026-01-05' + pg_temp.h(p, 37 + b, 300) + 540 END
      FROM generate_series(10000 + 2 * desde - 1, 10000 + 2 * hasta) AS p
     CROSS JOIN generate_series(1, 2) AS b
     WHERE b = 1 OR p % 5 = 0;

    INSERT INTO existencias (idbodega, idpresentacion, idlote, existencia, reserva)
    SELECT w.idbodega, l.idpresentacion, l.idlote, e.existencia,
           CASE WHEN l.idpresentacion % 7 = 0 THEN least(e.existencia, 5) ELSE 0 END
      FROM lotes l
     CROSS JOIN (VALUES ('01', 1), ('02', 2), ('03', 3)) AS w(idbodega, k)
     CROSS JOIN LATERAL (SELECT (pg_temp.h(l.idlote, 40 + w.k, 400) * CASE WHEN w.k = 1 THEN 3 ELSE 1 END)::numeric AS existencia) AS e
     WHERE l.idpresentacion BETWEEN 10000 + 2 * desde - 1 AND 10000 + 2 * hasta
       AND (w.k = 1 OR l.numero_lote LIKE '%-1');

    INSERT INTO listas_precios_det (idlistaprecios, idpresentacion, idzona, precio, preciominimo, estado, idusuariocrea,
                                    idusuarioautoriza, fechaautoriza)
    SELECT 0, p.idpresentacion, 0, round(p.costo * 1.35 * 1.12, 2), round(p.costo * 1.20 * 1.12, 2), 'A', 'admin', 'admin',
           timestamp '2026-01-02 08:00'
      FROM presentaciones p
     WHERE p.idpresentacion BETWEEN 10000 + 2 * desde - 1 AND 10000 + 2 * hasta;
    -- The western region pays freight on the first presentations.
    INSERT INTO listas_precios_det (idlistaprecios, idpresentacion, idzona, precio, preciominimo, estado, idusuariocrea)
    SELECT 0, p.idpresentacion, 2, round(p.costo * 1.40 * 1.12, 2), round(p.costo * 1.25 * 1.12, 2), 'A', 'admin'
      FROM presentaciones p
     WHERE p.idpresentacion BETWEEN 10000 + 2 * desde - 1 AND 10000 + 2 * hasta AND p.idpresentacion % 10 = 1;
END $$;

-- Invoices numbered from the series' correlative on, about three lines each (1 to 5), for the
-- customers that may buy and the presentations that exist, on the payment type of each customer's
-- credit days, dated between desde_fecha and hasta_fecha; each certified but the last sin_certificar.
-- Moves the series' correlative past them. As in the program, an invoice is certified after its
-- lines are stored: a certified invoice is sealed.
CREATE FUNCTION pg_temp.crear_facturas(p_serie text, cuantas integer, desde_fecha date, hasta_fecha date,
                                       sin_certificar integer DEFAULT 0)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
    primero integer;
    nclientes integer := (SELECT count(*) FROM clientes);
    npres integer := (SELECT count(*) FROM presentaciones);
    ndias integer := greatest(1, hasta_fecha - desde_fecha);
    v_iva numeric := (SELECT iva FROM sysdata);
    v_moneda text := (SELECT idmoneda FROM series_facturas WHERE serie = p_serie);
BEGIN
    UPDATE series_facturas SET correlativo = correlativo + cuantas WHERE serie = p_serie RETURNING correlativo - cuantas INTO primero;
    IF primero IS NULL THEN RAISE EXCEPTION 'no such invoice series: %', p_serie; END IF;

    CREATE TEMP TABLE tmp_clientes AS
        SELECT row_number() OVER (ORDER BY idcliente) AS i, idcliente, nombre, nit, direccion, idvendedor, dias
          FROM clientes WHERE autoriza = 1;
    CREATE TEMP TABLE tmp_pres AS
        SELECT row_number() OVER (ORDER BY p.idpresentacion) AS i, p.idpresentacion, p.idarticulo, a.descripcion,
               p.presentacion, p.costo, d.precio, l.idlote
          FROM presentaciones p JOIN articulos a USING (idarticulo)
          JOIN listas_precios_det d ON d.idlistaprecios = 0 AND d.idpresentacion = p.idpresentacion AND d.idzona = 0
          JOIN LATERAL (SELECT min(idlote) AS idlote FROM lotes WHERE idpresentacion = p.idpresentacion) l ON true;
    nclientes := (SELECT count(*) FROM tmp_clientes);
    npres := (SELECT count(*) FROM tmp_pres);
    CREATE INDEX ON tmp_clientes (i);
    CREATE INDEX ON tmp_pres (i);

    -- Lines first, into a scratch table, so each header is written once with its totals.
    CREATE TEMP TABLE tmp_lineas AS
    SELECT f AS numero, k AS linea, t.idpresentacion, t.idarticulo, t.descripcion, t.presentacion, t.idlote, q AS cantidad,
           t.precio, round(q * t.precio / (1 + v_iva / 100), 2) AS subtotal,
           round(q * t.precio, 2) - round(q * t.precio / (1 + v_iva / 100), 2) AS iva, round(q * t.precio, 2) AS total, t.costo
      FROM generate_series(primero, primero + cuantas - 1) AS f
     CROSS JOIN LATERAL generate_series(1, 1 + pg_temp.h(f, 51, 5)) AS k
     CROSS JOIN LATERAL (SELECT 1 + pg_temp.h(f * 8 + k, 52, 12) AS q) AS c
      JOIN tmp_pres t ON t.i = 1 + pg_temp.h(f * 8 + k, 53, npres);

    INSERT INTO facturas_enc (serie, numero, fecha, idcliente, tnombre, tnit, tdireccion, idvendedor, idmoneda, idtipopago, dias,
                              vence, pimpuesto, subtotal, iva, total, saldo, idusuario, tipodte)
    SELECT p_serie, f, x.fecha, c.idcliente, c.nombre, c.nit, c.direccion, c.idvendedor, v_moneda,
           CASE c.dias WHEN 0 THEN 1 WHEN 15 THEN 2 WHEN 30 THEN 3 ELSE 4 END, c.dias, x.fecha::date + c.dias, v_iva, s.subtotal, s.iva, s.total,
           CASE WHEN c.dias = 0 OR x.fecha < date '2026-11-01' THEN 0 ELSE s.total END, 'factura1', 'FACT'
      FROM (SELECT numero AS f, sum(subtotal) AS subtotal, sum(iva) AS iva, sum(total) AS total
              FROM tmp_lineas GROUP BY numero) s
     CROSS JOIN LATERAL (SELECT desde_fecha + ((s.f - primero)::bigint * ndias / cuantas)::integer + time '08:00'
                                + (((s.f - primero)::bigint * ndias % cuantas) * 600 / cuantas) * interval '1 minute' AS fecha) AS x
      JOIN tmp_clientes c ON c.i = 1 + pg_temp.h(s.f, 55, nclientes)
     ORDER BY s.f;

    INSERT INTO facturas_det (serie, numero, linea, idpresentacion, idarticulo, descripcion, presentacion, idlote, idbodega,
                              cantidad, precio, subtotal, iva, total, costo)
    SELECT p_serie, numero, linea, idpresentacion, idarticulo, descripcion, presentacion, idlote, '01',
           cantidad, precio, subtotal, iva, total, costo
      FROM tmp_lineas ORDER BY numero, linea;

    UPDATE facturas_enc h
       SET estadofel = 1, cae = upper(x.u), idseriesat = upper(substr(x.u, 1, 8)),
           idsat = ((('x' || substr(y.u0, 9, 8))::bit(32)::bigint) % 1000000000)::text, fechacertificacion = h.fecha + interval '1 minute'
      FROM (SELECT generate_series(primero, primero + cuantas - 1 - sin_certificar) AS f) n
     CROSS JOIN LATERAL (SELECT md5(p_serie || '-' || n.f) AS u0) AS y
     CROSS JOIN LATERAL (SELECT substr(y.u0, 1, 8) || '-' || substr(y.u0, 9, 4) || '-4' || substr(y.u0, 14, 3) || '-8'
                                || substr(y.u0, 18, 3) || '-' || substr(y.u0, 21, 12) AS u) AS x
     WHERE h.serie = p_serie AND h.numero = n.f;
    DROP TABLE tmp_clientes, tmp_pres, tmp_lineas;
END $$;
