-- The signing answer: the document is signed (state 3) and is not signed again. A document already
-- on its way to the authority or accepted keeps the signature it was sent with.
CREATE OR REPLACE FUNCTION xopsetfesalvador_2(p_tipodte text, p_serie text, p_numero integer, p_jsonfirmado text, p_idusuario text DEFAULT NULL)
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
    v_motivo := fesv_admitir(d, '2', 'firmado', v_usuario, false);
    IF v_motivo <> '' THEN
        RETURN QUERY SELECT * FROM rechazo(v_motivo);
        RETURN;
    END IF;
    PERFORM fesv_bitacora(v_tipo, v_serie, p_numero, '2', 'firmado', 'Documento firmado', NULL, p_jsonfirmado, v_usuario);
    IF d.ferror = 2 AND NOT d.pendiente THEN
        UPDATE fesv_documentos SET jsonfirmado = p_jsonfirmado, ferror = 3, fechafirma = localtimestamp, fechamodifica = localtimestamp
         WHERE tipodte = v_tipo AND serie = v_serie AND numero = p_numero;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
