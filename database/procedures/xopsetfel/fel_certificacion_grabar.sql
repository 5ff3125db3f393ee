-- Stores the outcome of a certification of an invoice (tipodoc FAC, table facturas_enc) or a special
-- invoice (FESP, facturas_especiales; named by the xop procedure, never by input), when this session may
-- (fel_admitir: right, series, its own request for a "true"). Any outcome is logged and ends the
-- session's claim; "true" certifies a document not yet certified. p_documento names it in the refusal.
-- Answers the refusal, or ''.
CREATE OR REPLACE FUNCTION fel_certificacion_grabar(p_tipodoc text, p_tabla text, p_documento text, p_serie text, p_numero integer,
                                                    p_resultado text, p_descripcion text, p_idsat text, p_idseriesat text,
                                                    p_cae text, p_usuario text, p_respuestab64 text, p_solicitud text,
                                                    p_respuesta text)
RETURNS text LANGUAGE plpgsql AS $$
DECLARE
    v_estado smallint;
    v_filas integer;
    v_motivo text;
BEGIN
    EXECUTE format('SELECT estadofel FROM %I WHERE serie = $1 AND numero = $2 FOR UPDATE', p_tabla)
       INTO v_estado USING p_serie, p_numero;
    GET DIAGNOSTICS v_filas = ROW_COUNT;
    IF v_filas = 0 THEN
        RETURN p_documento || ' ' || p_serie || '-' || p_numero || ' no existe';
    END IF;
    v_motivo := fel_admitir(p_tipodoc, p_serie, p_numero, 'CER', p_resultado, p_usuario);
    IF v_motivo <> '' THEN
        RETURN v_motivo;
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
