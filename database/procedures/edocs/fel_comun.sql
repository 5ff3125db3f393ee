-- Helpers of the FEL procedures.

-- The login session a claim belongs to (the key this connection states; sesion_usuario() checked it).
CREATE OR REPLACE FUNCTION fel_sesion() RETURNS text LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT s.idsesion::text FROM sesiones s
                     WHERE s.clave = sha256(convert_to(current_setting('moravel.sesion', true), 'UTF8'))),
                    'conexion ' || pg_backend_pid())
$$;

-- Claims a document for this session; '' when claimed, else the refusal to show. A claim of another
-- session that ran out (Parametros FelReservaSegundos, 300 by default) is taken over.
CREATE OR REPLACE FUNCTION fel_reservar(p_tipodoc text, p_serie text, p_numero integer) RETURNS text
LANGUAGE plpgsql AS $$
DECLARE
    v_segundos integer := coalesce((SELECT nullif(trim(valor), '')::integer FROM parametros WHERE parametro = 'FelReservaSegundos'), 300);
BEGIN
    INSERT INTO fel_reservas AS r (tipodoc, serie, numero, sesion, hasta)
    VALUES (p_tipodoc, coalesce(p_serie, ''), p_numero, fel_sesion(), now() + make_interval(secs => v_segundos))
    ON CONFLICT (tipodoc, serie, numero) DO UPDATE SET sesion = EXCLUDED.sesion, hasta = EXCLUDED.hasta
        WHERE r.sesion = EXCLUDED.sesion OR r.hasta < now();
    IF NOT FOUND THEN
        RETURN 'El documento se esta certificando en otra sesion, intente de nuevo';
    END IF;
    RETURN '';
END $$;

CREATE OR REPLACE FUNCTION fel_liberar(p_tipodoc text, p_serie text, p_numero integer) RETURNS void LANGUAGE sql AS $$
    DELETE FROM fel_reservas WHERE tipodoc = p_tipodoc AND serie = coalesce(p_serie, '') AND numero = p_numero
$$;

-- A tax id as the documents carry it: capitals and digits only, "C/F" as "CF".
CREATE OR REPLACE FUNCTION fel_nit(p_nit text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT upper(regexp_replace(coalesce(p_nit, ''), '[^0-9A-Za-z]', '', 'g'))
$$;

-- Every exchange's outcome in the exchange log; the client hands the request and answer in with their
-- secrets already masked.
CREATE OR REPLACE FUNCTION fel_bitacora(p_tipodoc text, p_serie text, p_numero integer, p_paso text, p_resultado text,
                                        p_descripcion text, p_solicitud text, p_respuesta text, p_idusuario text)
RETURNS void LANGUAGE sql AS $$
    INSERT INTO edocs_bitacora (esquema, tipodoc, serie, numero, paso, resultado, descripcion, solicitud, respuesta, idusuario)
    VALUES ('FEL', p_tipodoc, coalesce(p_serie, ''), p_numero, p_paso, p_resultado, p_descripcion, p_solicitud, p_respuesta, p_idusuario)
$$;

-- A note by the series and number it was issued with (its transaction when it has no series of its own).
CREATE OR REPLACE FUNCTION fel_nota(p_serie text, p_numero integer) RETURNS integer LANGUAGE sql STABLE AS $$
    SELECT n.idncr FROM ventasnotacredito n
    WHERE coalesce(n.serie, n.cxc_transaccion) = p_serie AND n.numero = p_numero
    ORDER BY n.idncr LIMIT 1
$$;

-- The kind an invoice-keyed call names: "FESP" a special invoice, anything else an invoice.
CREATE OR REPLACE FUNCTION fel_tipo(p_tipodoc text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN p_tipodoc = 'FESP' THEN 'FESP' ELSE 'FAC' END
$$;

-- Stores the outcome of a certification of an invoice (tipodoc FAC, table facturas_enc) or a special
-- invoice (FESP, facturas_especiales; named by the xop procedure, never by input). Any outcome is logged
-- and ends the session's claim; "true" certifies a document not yet certified. p_documento names it in
-- the refusal. Answers the refusal, or ''.
CREATE OR REPLACE FUNCTION fel_certificacion_grabar(p_tipodoc text, p_tabla text, p_documento text, p_serie text, p_numero integer,
                                                    p_resultado text, p_descripcion text, p_idsat text, p_idseriesat text,
                                                    p_cae text, p_usuario text, p_respuestab64 text, p_solicitud text,
                                                    p_respuesta text)
RETURNS text LANGUAGE plpgsql AS $$
DECLARE
    v_estado smallint;
    v_filas integer;
BEGIN
    EXECUTE format('SELECT estadofel FROM %I WHERE serie = $1 AND numero = $2 FOR UPDATE', p_tabla)
       INTO v_estado USING p_serie, p_numero;
    GET DIAGNOSTICS v_filas = ROW_COUNT;
    IF v_filas = 0 THEN
        RETURN p_documento || ' ' || p_serie || '-' || p_numero || ' no existe';
    END IF;
    PERFORM fel_bitacora(p_tipodoc, p_serie, p_numero, 'CER', p_resultado, p_descripcion, p_solicitud, p_respuesta, p_usuario);
    PERFORM fel_liberar(p_tipodoc, p_serie, p_numero);
    IF p_resultado = 'true' AND v_estado = 0 THEN
        IF coalesce(btrim(p_cae), '') = '' THEN
            RETURN 'La certificacion no trae numero de autorizacion';
        END IF;
        EXECUTE format('UPDATE %I SET estadofel = 1, cae = $3, idseriesat = $4, idsat = $5, fechacertificacion = localtimestamp,'
                       ' xmlcertificado = $6 WHERE serie = $1 AND numero = $2', p_tabla)
          USING p_serie, p_numero, p_cae, p_idseriesat, p_idsat, p_respuestab64;
    END IF;
    RETURN '';
END $$;
