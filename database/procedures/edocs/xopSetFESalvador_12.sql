-- The invalidation accepted: the document is invalidated at the authority with this seal.
CREATE OR REPLACE FUNCTION xopsetfesalvador_12(p_tipodte text, p_serie text, p_numero integer, p_jsondte text, p_recibido text, p_respuesta text, p_idusuario text DEFAULT NULL)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_serie text := coalesce(p_serie, '');
    v_tipo text := fesv_tipo(p_serie, p_numero, p_tipodte);
    d fesv_documentos;
BEGIN
    SELECT * INTO d FROM fesv_documentos WHERE tipodte = v_tipo AND serie = v_serie AND numero = p_numero FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT ('El documento ' || v_tipo || ' ' || v_serie || '-' || p_numero || ' no tiene documento electronico')::text;
        RETURN;
    END IF;
    PERFORM fesv_bitacora(v_tipo, v_serie, p_numero, '12', p_respuesta, 'Documento invalidado', NULL, p_jsondte, p_idusuario);
    IF coalesce(btrim(p_recibido), '') = '' THEN
        RETURN QUERY SELECT 'La invalidacion no trae sello de recepcion'::text;
        RETURN;
    END IF;
    UPDATE fesv_documentos SET jsonanularespuesta = p_jsondte, respuestaanula = p_respuesta, selloanulacion = p_recibido,
                               anulapendiente = false, anulada = true
     WHERE tipodte = v_tipo AND serie = v_serie AND numero = p_numero AND NOT anulada;
    RETURN QUERY SELECT ''::text;
END $$;
