-- The authority's answer (of the reception or of a consult): "PROCESADO" with its seal accepts the
-- document (state 4) and seals the sale or note (certified under its generation code); any other answer refuses it, and the next attempt builds and signs it again from
-- the data as it is then. The session's claim ends. Only the session holding the document's claim stores
-- an answer, and only to a request stored before (Pendiente).
CREATE OR REPLACE FUNCTION xopsetfesalvador_3(p_tipodte text, p_serie text, p_numero integer, p_jsonrespuesta text, p_respuesta text, p_recibido text DEFAULT '', p_idusuario text DEFAULT NULL)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_serie text := coalesce(p_serie, '');
    v_tipo text := fesv_tipo(p_serie, p_numero, p_tipodte);
    d fesv_documentos;
    v_motivo text;
BEGIN
    SELECT * INTO d FROM fesv_documentos WHERE tipodte = v_tipo AND serie = v_serie AND numero = p_numero FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('El documento ' || v_tipo || ' ' || v_serie || '-' || p_numero || ' no tiene documento electronico');
        RETURN;
    END IF;
    v_motivo := fesv_admitir(d, '3', p_respuesta, v_usuario, false);
    IF v_motivo <> '' THEN
        RETURN QUERY SELECT * FROM rechazo(v_motivo);
        RETURN;
    END IF;
    PERFORM fesv_bitacora(v_tipo, v_serie, p_numero, '3', p_respuesta, 'Respuesta de recepcion', NULL, p_jsonrespuesta, v_usuario);
    IF d.ferror = 4 THEN
        RETURN QUERY SELECT ''::text;
        RETURN;
    END IF;
    -- An answer only to a reception request that was stored (xopSetFESalvador 4) and is still unanswered.
    IF NOT d.pendiente THEN
        RETURN QUERY SELECT * FROM rechazo(edoc_rechazo('DTE', v_tipo, v_serie, p_numero, '3', p_respuesta,
                                                        'NO HAY UNA SOLICITUD DE RECEPCION PENDIENTE DE ESTE DOCUMENTO', v_usuario));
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
