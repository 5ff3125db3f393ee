-- Stores an invoice series for xopSetSeriesFacturas '04' (new) and '05' (change), after checking what
-- the window checks and what only the server can: the installation's formats, the receivables
-- transaction of its currency that no other series holds, the order series of its kind, and the
-- correlative. Answers the refusal, or '' when stored.
CREATE OR REPLACE FUNCTION serie_factura_grabar(
    p_nuevo boolean, p_usuario text, p_serie text, p_correlativo integer, p_ocorrelativo integer,
    p_cxc_transaccion text, p_idmoneda text, p_serie_pedido text, p_formato integer, p_largo numeric,
    p_descripcion text, p_tipor text, p_anula text, p_ccaja text, p_cclientes text, p_civa text, p_cventas text,
    p_checklist text, p_tipo text, p_idsucursalconta text, p_idcentrocosto text, p_idseccion text,
    p_razonsocial text, p_nombrecomercial text, p_direccion text, p_direccionrs text, p_municipio text,
    p_departamento text, p_nit text, p_face text, p_idagencia integer, p_establecimiento integer,
    p_exportacion text, p_codigopostal text, p_cai text, p_hnestablecimiento text, p_hnpemision text,
    p_hncodigodoc text, p_hncorrelativoinicial integer, p_hncorrelativofinal integer,
    p_fesvtipoestablecimiento text, p_fesvcodigoestablecimiento text, p_fesvcodigopos text, p_fesvzip text,
    p_fesvtipodte text, p_sapcuentaefectivo text, p_sapcuentatarjeta text, p_sapcc1 text, p_sapcc2 text,
    p_sapcc3 text, p_sapcc4 text, p_ccnc text, p_ccna text, p_hnfechainicial date, p_hnfechafinal date)
RETURNS text LANGUAGE plpgsql AS $$
DECLARE
    v_serie text := upper(btrim(coalesce(p_serie, '')));
    v_sfunica text := coalesce((SELECT btrim(valor) FROM parametros WHERE parametro = 'SFUnica'), '');
    v_cxc text := nullif(btrim(coalesce(p_cxc_transaccion, '')), '');
    v_pedido text := nullif(btrim(coalesce(p_serie_pedido, '')), '');
    v_ccnc text := nullif(btrim(coalesce(p_ccnc, '')), '');
    v_ccna text := nullif(btrim(coalesce(p_ccna, '')), '');
    v_tipo_pedido text;
    v_ultima integer;
    v_correlativo integer;
    a series_facturas%ROWTYPE;
BEGIN
    IF NOT usuario_tiene_acceso(p_usuario, 'VC9') THEN
        RETURN texto_sin_acceso('VC9');
    END IF;
    IF v_serie = '' THEN
        RETURN 'INGRESE UNA SERIE';
    END IF;
    IF length(btrim(coalesce(p_descripcion, ''))) < 5 THEN
        RETURN 'LA DESCRIPCION DEBE TENER AL MENOS 5 CARACTERES';
    END IF;
    IF coalesce(p_tipo, '') NOT IN ('M', 'T') THEN
        RETURN 'DEBE SELECCIONAR TIPO DE SERIE';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM monedas WHERE idmoneda = p_idmoneda) THEN
        RETURN 'LA MONEDA NO EXISTE';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM formatosfacturas f JOIN sysdata d ON d.idcliente = f.idcliente WHERE f.idformato = p_formato) THEN
        RETURN 'EL FORMATO DE IMPRESION NO EXISTE EN ESTA INSTALACION';
    END IF;
    IF coalesce(p_largo, 0) <= 0 THEN
        RETURN 'EL LARGO DE LA HOJA DEBE SER MAYOR A CERO';
    END IF;
    IF coalesce(p_correlativo, 0) <= 0 THEN
        RETURN 'EL CORRELATIVO DEBE SER MAYOR A CERO';
    END IF;
    IF coalesce(p_tipor, '') NOT IN ('SVTA', 'SEXP') THEN
        RETURN 'DEBE SELECCIONAR UN TIPO DE VENTA';
    END IF;
    IF coalesce(p_anula, '') NOT IN ('D', 'A', 'O') THEN
        RETURN 'DEBE SELECCIONAR DE QUE MANERA SE ANULARA';
    END IF;
    IF coalesce(p_checklist, '') NOT IN ('S', 'N') THEN
        RETURN 'SELECCIONE SI IMPRIME CHECKLIST';
    END IF;
    IF p_tipo = 'M' AND p_checklist = 'S' THEN
        RETURN 'UNA SERIE DE POS NO IMPRIME CHECKLIST';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM ventasagencias WHERE idagencia = p_idagencia) THEN
        RETURN 'DEBE SELECCIONAR UNA AGENCIA';
    END IF;
    IF coalesce(p_face, 'N') NOT IN ('S', 'N') OR coalesce(p_exportacion, 'N') NOT IN ('S', 'N') THEN
        RETURN 'VALOR NO VALIDO EN ES ELECTRONICA O EXPORTACIONES';
    END IF;
    IF coalesce(p_hncorrelativofinal, 0) <> 0 AND p_hncorrelativofinal < coalesce(p_hncorrelativoinicial, 0) THEN
        RETURN 'EL CORRELATIVO FINAL DEBE SER MAYOR AL INICIAL';
    END IF;
    IF v_ccnc IS NOT NULL AND NOT EXISTS (SELECT 1 FROM sistema_xop.cxc_transacciones WHERE codigo = v_ccnc AND tipo2 = 'N') THEN
        RETURN 'LA TRANSACCION NCR NO EXISTE';
    END IF;
    IF v_ccna IS NOT NULL AND NOT EXISTS (SELECT 1 FROM sistema_xop.cxc_transacciones WHERE codigo = v_ccna AND tipo2 = 'A') THEN
        RETURN 'LA TRANSACCION NAB NO EXISTE';
    END IF;

    IF p_nuevo THEN
        IF EXISTS (SELECT 1 FROM series_facturas WHERE serie = v_serie) THEN
            RETURN 'LA SERIE ' || v_serie || ' YA EXISTE';
        END IF;
    ELSE
        SELECT * INTO a FROM series_facturas WHERE serie = v_serie FOR UPDATE;
        IF NOT FOUND THEN
            RETURN 'LA SERIE ' || v_serie || ' NO EXISTE';
        END IF;
        IF (a.modifica1 = 'N' OR EXISTS (SELECT 1 FROM facturas_enc WHERE serie = v_serie))
           AND (a.tipo <> p_tipo OR a.idmoneda <> p_idmoneda OR a.face <> coalesce(p_face, 'N')
                OR coalesce(a.cxc_transaccion, '') <> coalesce(v_cxc, '')) THEN
            RETURN 'LA SERIE YA TIENE FACTURAS: NO SE PUEDE CAMBIAR SU TIPO, MONEDA, TRANSACCION EN CXC NI SI ES ELECTRONICA';
        END IF;
    END IF;

    -- Single-series mode sends UNICA and UNICO; otherwise the codes must name what they stand for.
    IF v_sfunica <> 'S' THEN
        IF v_pedido IS NOT NULL THEN
            SELECT tipo INTO v_tipo_pedido FROM series_pedidos WHERE serie = v_pedido;
            IF NOT FOUND THEN
                RETURN 'LA SERIE DE PEDIDOS ' || v_pedido || ' NO EXISTE';
            END IF;
            IF v_tipo_pedido <> (CASE p_tipo WHEN 'M' THEN 'POS' ELSE 'VTA' END) THEN
                RETURN 'LA SERIE DE PEDIDOS ' || v_pedido || ' NO CORRESPONDE AL TIPO DE SERIE';
            END IF;
        END IF;
        IF p_tipo = 'T' AND v_sfunica = '' AND v_cxc IS NULL THEN
            RETURN 'DEBE SELECCIONAR UN TIPO DE TRANSACCION DE CUENTA POR COBRAR';
        END IF;
        IF v_cxc IS NOT NULL AND (p_nuevo OR v_cxc IS DISTINCT FROM a.cxc_transaccion) THEN
            IF NOT EXISTS (SELECT 1 FROM sistema_xop.cxc_transacciones
                           WHERE codigo = v_cxc AND tipo2 = 'F' AND moneda = p_idmoneda) THEN
                RETURN 'LA TRANSACCION ' || v_cxc || ' NO ES DE FACTURAS EN LA MONEDA DE LA SERIE';
            END IF;
            IF EXISTS (SELECT 1 FROM series_facturas WHERE cxc_transaccion = v_cxc AND serie <> v_serie) THEN
                RETURN 'LA TRANSACCION ' || v_cxc || ' YA ESTA ASIGNADA A OTRA SERIE';
            END IF;
        END IF;
    END IF;

    -- The correlative moves only when the user changed it, and only from the value the window loaded:
    -- numbers taken meanwhile are never handed out again.
    v_ultima := coalesce((SELECT max(numero) FROM facturas_enc WHERE serie = v_serie), 0);
    IF p_nuevo THEN
        v_correlativo := p_correlativo;
    ELSIF p_correlativo = coalesce(p_ocorrelativo, 0) THEN
        v_correlativo := a.correlativo;
    ELSIF a.correlativo <> coalesce(p_ocorrelativo, 0) THEN
        RETURN 'EL CORRELATIVO DE LA SERIE CAMBIO MIENTRAS SE EDITABA, VUELVA A CARGARLA';
    ELSIF p_correlativo <= v_ultima THEN
        RETURN 'EL CORRELATIVO DEBE SER MAYOR A LA ULTIMA FACTURA EMITIDA DE LA SERIE (' || v_ultima || ')';
    ELSE
        v_correlativo := p_correlativo;
    END IF;

    IF p_nuevo THEN
        INSERT INTO series_facturas (serie, descripcion, correlativo, idusuariocrea, idmoneda, formato, largo, tipo)
        VALUES (v_serie, btrim(p_descripcion), v_correlativo, p_usuario, p_idmoneda, p_formato, p_largo, p_tipo);
    ELSE
        UPDATE series_facturas SET idusuariomodifica = p_usuario, fechamodifica = localtimestamp WHERE serie = v_serie;
    END IF;
    UPDATE series_facturas SET
        descripcion = btrim(p_descripcion), correlativo = v_correlativo, cxc_transaccion = v_cxc,
        idmoneda = p_idmoneda, serie_pedido = v_pedido, formato = p_formato, largo = p_largo,
        tipor = p_tipor, anula = p_anula, idcuentacaja = nullif(p_ccaja, ''), idcuentaclientes = nullif(p_cclientes, ''),
        idcuentaiva = nullif(p_civa, ''), idcuentaventas = nullif(p_cventas, ''), checklist = p_checklist, tipo = p_tipo,
        idsucursal = nullif(p_idsucursalconta, ''), idcentrocosto = nullif(p_idcentrocosto, ''),
        idseccion = nullif(p_idseccion, ''), razonsocial = coalesce(p_razonsocial, ''),
        nombrecomercial = coalesce(p_nombrecomercial, ''), direccion = coalesce(p_direccion, ''),
        direccionrs = nullif(p_direccionrs, ''), municipio = coalesce(p_municipio, ''),
        departamento = coalesce(p_departamento, ''), nit = coalesce(p_nit, ''), face = coalesce(p_face, 'N'),
        idagencia = p_idagencia, establecimiento = coalesce(p_establecimiento, 0),
        exportacion = coalesce(p_exportacion, 'N'), codigopostal = nullif(p_codigopostal, ''), cai = nullif(p_cai, ''),
        hnestablecimiento = nullif(p_hnestablecimiento, ''), hnpemision = nullif(p_hnpemision, ''),
        hncodigodoc = nullif(p_hncodigodoc, ''), hncorrelativoinicial = nullif(p_hncorrelativoinicial, 0),
        hncorrelativofinal = nullif(p_hncorrelativofinal, 0),
        fesvtipoestablecimiento = nullif(p_fesvtipoestablecimiento, ''),
        fesvcodigoestablecimiento = nullif(p_fesvcodigoestablecimiento, ''), fesvcodigopos = nullif(p_fesvcodigopos, ''),
        fesvzip = nullif(p_fesvzip, ''), fesvtipodte = nullif(p_fesvtipodte, ''),
        sapcuentaefectivo = nullif(p_sapcuentaefectivo, ''), sapcuentatarjeta = nullif(p_sapcuentatarjeta, ''),
        sapcc1 = nullif(p_sapcc1, ''), sapcc2 = nullif(p_sapcc2, ''), sapcc3 = nullif(p_sapcc3, ''),
        sapcc4 = nullif(p_sapcc4, ''), ccnc = v_ccnc, ccna = v_ccna,
        hnfechainicial = p_hnfechainicial, hnfechafinal = p_hnfechafinal
    WHERE serie = v_serie;
    RETURN '';
END $$;
