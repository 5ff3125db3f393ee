-- The signing got no usable answer: the text is kept, the document stays to be signed and the
-- session's claim ends.
CREATE OR REPLACE FUNCTION xopsetfesalvador_1(p_tipodte text, p_serie text, p_numero integer, p_jsonrespuesta text, p_idusuario text DEFAULT NULL)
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
    v_motivo := fesv_admitir(d, '1', 'sin firma', v_usuario, false);
    IF v_motivo <> '' THEN
        RETURN QUERY SELECT * FROM rechazo(v_motivo);
        RETURN;
    END IF;
    PERFORM fesv_bitacora(v_tipo, v_serie, p_numero, '1', 'sin firma', 'El firmador no firmo el documento', NULL, p_jsonrespuesta, v_usuario);
    IF d.ferror = 2 THEN
        UPDATE fesv_documentos SET jsonrespuesta = p_jsonrespuesta, fechamodifica = localtimestamp
         WHERE tipodte = v_tipo AND serie = v_serie AND numero = p_numero;
    END IF;
    PERFORM fesv_liberar(v_tipo, v_serie, p_numero);
    RETURN QUERY SELECT ''::text;
END $$;
