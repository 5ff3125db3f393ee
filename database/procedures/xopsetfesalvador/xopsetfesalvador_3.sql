-- The authority's answer (of the reception or of a consult): "PROCESADO" with its seal accepts the
-- document (state 4) and seals the sale or note (certified under its generation code); any other answer refuses it, and the next attempt builds and signs it again from
-- the data as it is then. The session's claim ends.
CREATE OR REPLACE FUNCTION xopsetfesalvador_3(p_tipodte text, p_serie text, p_numero integer, p_jsonrespuesta text, p_respuesta text, p_recibido text DEFAULT '', p_idusuario text DEFAULT NULL)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_serie text := coalesce(p_serie, '');
    v_tipo text := fesv_tipo(p_serie, p_numero, p_tipodte);
    d fesv_documentos;
BEGIN
    SELECT * INTO d FROM fesv_documentos WHERE tipodte = v_tipo AND serie = v_serie AND numero = p_numero FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('El documento ' || v_tipo || ' ' || v_serie || '-' || p_numero || ' no tiene documento electronico');
        RETURN;
    END IF;
    PERFORM fesv_bitacora(v_tipo, v_serie, p_numero, '3', p_respuesta, 'Respuesta de recepcion', NULL, p_jsonrespuesta, v_usuario);
    IF d.ferror = 4 THEN
        RETURN QUERY SELECT ''::text;
        RETURN;
    END IF;
    IF p_respuesta = 'PROCESADO' AND coalesce(btrim(p_recibido), '') <> '' THEN
        UPDATE fesv_documentos SET jsonrespuesta = p_jsonrespuesta, respuesta = p_respuesta, sellorecibido = p_recibido, ferror = 4,
                                   pendiente = false, fecharecibido = localtimestamp, error = NULL, fechamodifica = localtimestamp
         WHERE tipodte = v_tipo AND serie = v_serie AND numero = p_numero;
        -- Accepted is certified: the sale or the note is sealed under its generation code from now on.
        IF v_tipo IN ('01', '03', '04', '11') THEN
            UPDATE facturas_enc SET estadofel = 1, cae = d.iddocumento, fechacertificacion = localtimestamp
             WHERE serie = v_serie AND numero = p_numero AND estadofel = 0;
        ELSIF v_tipo = '05' THEN
            UPDATE ventasnotacredito SET estadofel = 1, cae = d.iddocumento, fechacertificacion = localtimestamp
             WHERE idncr = p_numero AND estadofel = 0;
        END IF;
    ELSE
        UPDATE fesv_documentos SET jsonrespuesta = p_jsonrespuesta, respuesta = p_respuesta, pendiente = false, ferror = 2,
                                   fechamodifica = localtimestamp
         WHERE tipodte = v_tipo AND serie = v_serie AND numero = p_numero;
    END IF;
    PERFORM fesv_liberar(v_tipo, v_serie, p_numero);
    RETURN QUERY SELECT ''::text;
END $$;
