-- The invalidation refused: the answer is kept and the document stays valid.
CREATE OR REPLACE FUNCTION xopsetfesalvador_11(p_tipodte text, p_serie text, p_numero integer, p_jsondte text, p_respuesta text, p_idusuario text DEFAULT NULL)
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
    v_motivo := fesv_admitir(d, '11', p_respuesta, v_usuario, true);
    IF v_motivo <> '' THEN
        RETURN QUERY SELECT * FROM rechazo(v_motivo);
        RETURN;
    END IF;
    IF NOT d.anulapendiente THEN
        RETURN QUERY SELECT * FROM rechazo(edoc_rechazo('DTE', v_tipo, v_serie, p_numero, '11', p_respuesta,
                                                        'NO HAY UNA SOLICITUD DE INVALIDACION PENDIENTE DE ESTE DOCUMENTO', v_usuario));
        RETURN;
    END IF;
    PERFORM fesv_bitacora(v_tipo, v_serie, p_numero, '11', p_respuesta, 'Invalidacion rechazada', NULL, p_jsondte, v_usuario);
    IF NOT d.anulada THEN
        UPDATE fesv_documentos SET jsonanularespuesta = p_jsondte, respuestaanula = p_respuesta, anulapendiente = false
         WHERE tipodte = v_tipo AND serie = v_serie AND numero = p_numero;
    END IF;
    PERFORM fesv_liberar(v_tipo, v_serie, p_numero);
    RETURN QUERY SELECT ''::text;
END $$;
