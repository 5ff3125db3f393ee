-- Helpers of the El Salvador procedures.

-- A company setting, '' when missing.
CREATE OR REPLACE FUNCTION fesv_parametro(p_parametro text) RETURNS text LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT btrim(valor) FROM parametros WHERE parametro = p_parametro), '')
$$;

CREATE OR REPLACE FUNCTION fesv_digitos(p_texto text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT regexp_replace(coalesce(p_texto, ''), '[^0-9]', '', 'g')
$$;

-- The type of the document a key names: the type given, or for an empty type the sales document
-- (invoice, tax-credit invoice, export invoice or delivery note) of that series and number.
CREATE OR REPLACE FUNCTION fesv_tipo(p_serie text, p_numero integer, p_tipodte text) RETURNS text LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN coalesce(btrim(p_tipodte), '') <> '' THEN btrim(p_tipodte) ELSE
        coalesce((SELECT d.tipodte FROM fesv_documentos d
                   WHERE d.serie = coalesce(p_serie, '') AND d.numero = p_numero AND d.tipodte IN ('01', '03', '04', '11')
                   ORDER BY d.fecha DESC LIMIT 1),
                 (SELECT s.fesvtipodte FROM facturas_enc f JOIN series_facturas s ON s.serie = f.serie
                   WHERE f.serie = p_serie AND f.numero = p_numero), '')
    END
$$;

-- The source document of a key exists: '' when it does, else the refusal to show.
CREATE OR REPLACE FUNCTION fesv_origen(p_tipodte text, p_serie text, p_numero integer) RETURNS text LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF p_tipodte IN ('01', '03', '04', '11') THEN
        IF NOT EXISTS (SELECT 1 FROM facturas_enc WHERE serie = p_serie AND numero = p_numero) THEN
            RETURN 'La factura ' || coalesce(p_serie, '') || '-' || p_numero || ' no existe';
        END IF;
    ELSIF p_tipodte = '05' THEN
        IF NOT EXISTS (SELECT 1 FROM ventasnotacredito WHERE idncr = p_numero AND estado <> 'B') THEN
            RETURN 'La nota de credito ' || p_numero || ' no existe';
        END IF;
        -- The note names the tax-credit invoice by the code the authority accepted it under.
        IF NOT EXISTS (SELECT 1 FROM ventasnotacredito n
                         JOIN fesv_documentos r ON r.tipodte = '03' AND r.serie = n.serie_f AND r.numero = n.numero_f AND r.ferror = 4
                        WHERE n.idncr = p_numero) THEN
            RETURN 'La factura de la nota de credito ' || p_numero || ' no tiene un credito fiscal electronico aceptado';
        END IF;
    ELSIF p_tipodte IN ('07', '14') THEN
        IF NOT EXISTS (SELECT 1 FROM fesv_compras WHERE iddocumento = p_numero AND tipodte = p_tipodte) THEN
            RETURN 'El documento ' || p_numero || ' no existe';
        END IF;
    ELSE
        RETURN 'Tipo de documento no valido: ' || coalesce(p_tipodte, '');
    END IF;
    RETURN '';
END $$;

-- The document's row, made the first time a key is asked for: its generation code, its control
-- number (type, establishment and point of sale, and the document's number in 15 digits) and its date.
CREATE OR REPLACE FUNCTION fesv_crear(p_tipodte text, p_serie text, p_numero integer) RETURNS void LANGUAGE plpgsql AS $$
DECLARE
    v_establecimiento text := fesv_parametro('FESVEstablecimiento');
    v_pos text := fesv_parametro('FESVPuntoVenta');
BEGIN
    IF p_tipodte IN ('01', '03', '04', '11') THEN
        SELECT coalesce(nullif(btrim(s.fesvcodigoestablecimiento), ''), v_establecimiento),
               coalesce(nullif(btrim(s.fesvcodigopos), ''), v_pos)
          INTO v_establecimiento, v_pos
          FROM facturas_enc f JOIN series_facturas s ON s.serie = f.serie
         WHERE f.serie = p_serie AND f.numero = p_numero;
    END IF;
    INSERT INTO fesv_documentos (tipodte, serie, numero, control)
    VALUES (p_tipodte, coalesce(p_serie, ''), p_numero,
            'DTE-' || p_tipodte || '-' || rpad(coalesce(nullif(v_establecimiento, ''), 'M001'), 4, '0')
                   || rpad(coalesce(nullif(v_pos, ''), 'P001'), 4, '0') || '-' || lpad(p_numero::text, 15, '0'))
    ON CONFLICT (tipodte, serie, numero) DO NOTHING;
END $$;

-- The session a claim belongs to: the program's login session stated on this connection (one for all
-- the connections of a workstation's pool).
CREATE OR REPLACE FUNCTION fesv_sesion() RETURNS text LANGUAGE sql STABLE AS $$
    SELECT s.idsesion::text FROM sesiones s
     WHERE s.clave = sha256(convert_to(coalesce(current_setting('moravel.sesion', true), ''), 'UTF8')) AND s.fin IS NULL
$$;

-- Claims a document for this session; '' when claimed, else the refusal to show. A claim of another
-- session that ran out (Parametros FESVReservaSegundos, 300 by default) or that has ended (its program
-- closed) is taken over.
CREATE OR REPLACE FUNCTION fesv_reservar(p_tipodte text, p_serie text, p_numero integer) RETURNS text LANGUAGE plpgsql AS $$
DECLARE
    v_segundos integer := coalesce((SELECT nullif(btrim(valor), '')::integer FROM parametros
                                     WHERE parametro = 'FESVReservaSegundos' AND btrim(valor) ~ '^[0-9]{1,6}$'), 300);
BEGIN
    UPDATE fesv_documentos SET sesion = fesv_sesion(), reservahasta = now() + make_interval(secs => v_segundos)
     WHERE tipodte = p_tipodte AND serie = coalesce(p_serie, '') AND numero = p_numero
       AND (sesion IS NULL OR sesion = fesv_sesion() OR reservahasta < now()
            OR NOT EXISTS (SELECT 1 FROM sesiones s WHERE s.idsesion::text = sesion AND s.fin IS NULL));
    IF NOT FOUND THEN
        RETURN 'El documento se esta enviando en otra sesion, intente de nuevo';
    END IF;
    RETURN '';
END $$;

CREATE OR REPLACE FUNCTION fesv_liberar(p_tipodte text, p_serie text, p_numero integer) RETURNS void LANGUAGE sql AS $$
    UPDATE fesv_documentos SET sesion = NULL, reservahasta = NULL
     WHERE tipodte = p_tipodte AND serie = coalesce(p_serie, '') AND numero = p_numero AND sesion = fesv_sesion()
$$;

-- One step in the exchange log; the client hands requests and answers in with their secrets masked.
CREATE OR REPLACE FUNCTION fesv_bitacora(p_tipodte text, p_serie text, p_numero integer, p_paso text, p_resultado text,
                                         p_descripcion text, p_solicitud text, p_respuesta text, p_idusuario text)
RETURNS void LANGUAGE sql AS $$
    INSERT INTO edocs_bitacora (esquema, tipodoc, serie, numero, paso, resultado, descripcion, solicitud, respuesta, idusuario)
    VALUES ('DTE', coalesce(p_tipodte, ''), coalesce(p_serie, ''), p_numero, p_paso, p_resultado, p_descripcion, p_solicitud,
            p_respuesta, p_idusuario)
$$;

-- The issuer as the documents carry it: the company, its El Salvador settings, and for a sales
-- document what its series says of its establishment.
CREATE OR REPLACE FUNCTION fesv_emisor(p_serie text)
RETURNS TABLE (nit text, nrc text, razonsocial text, nombrecomercial text, codactividad text, descactividad text,
               tipoestablecimiento text, nombreestablecimiento text, departamento text, municipio text, direccion text,
               telefono text, correo text)
LANGUAGE sql STABLE AS $$
    SELECT fesv_digitos(coalesce(nullif(s.nit, ''), y.nit)),
           fesv_digitos(fesv_parametro('FESVNRC')),
           coalesce(nullif(s.razonsocial, ''), y.nomcorp),
           coalesce(nullif(s.nombrecomercial, ''), fesv_parametro('FESVNombreComercial')),
           fesv_parametro('FESVActividad'),
           coalesce((SELECT a.actividad FROM fesv_actividades a WHERE a.idactividad = fesv_parametro('FESVActividad')), ''),
           coalesce(nullif(s.fesvtipoestablecimiento, ''), fesv_parametro('FESVTipoEstablecimiento')),
           coalesce(nullif(s.descripcion, ''), y.nomcorp),
           left(coalesce(nullif(s.fesvzip, ''), fesv_parametro('FESVZip')), 2),
           substr(coalesce(nullif(s.fesvzip, ''), fesv_parametro('FESVZip')), 3, 2),
           coalesce(nullif(s.direccionrs, ''), concat_ws(', ', y.dir1, y.dir2)),
           fesv_digitos(y.tel),
           coalesce(y.mail, '')
    FROM sysdata y LEFT JOIN series_facturas s ON s.serie = p_serie
$$;

-- The lines of a sales document as the DTE reads them: the unit price with tax, its tax (none on an
-- exempt line) and the price without tax, which add up exactly.
CREATE OR REPLACE FUNCTION fesv_lineas(p_serie text, p_numero integer)
RETURNS TABLE (linea integer, tipoitem integer, cantidad numeric, descripcion text, idarticulo text, presentacion text,
               precio_final numeric, impuesto numeric, precio numeric)
LANGUAGE sql STABLE AS $$
    SELECT d.linea, 1, d.cantidad, d.descripcion, d.idarticulo, d.presentacion, d.precio, x.impuesto, d.precio - x.impuesto
    FROM facturas_enc f
    JOIN facturas_det d ON d.serie = f.serie AND d.numero = f.numero
    CROSS JOIN LATERAL (SELECT CASE WHEN d.iva = 0 OR f.pimpuesto = 0 THEN 0::numeric
                                    ELSE round(d.precio - d.precio / (1 + f.pimpuesto / 100), 8) END AS impuesto) x
    WHERE f.serie = p_serie AND f.numero = p_numero
    ORDER BY d.linea
$$;

-- Rounded to cents, halves to the even cent, as the documents round their totals.
CREATE OR REPLACE FUNCTION fesv_r2(p numeric) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN abs(p * 100 - trunc(p * 100)) = 0.5
                THEN (trunc(p * 100) + CASE WHEN trunc(p * 100) % 2 = 0 THEN 0 ELSE sign(p) END) / 100
                ELSE round(p, 2) END
$$;
