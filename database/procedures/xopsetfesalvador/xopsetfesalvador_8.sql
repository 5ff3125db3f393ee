-- The invalidation event built, stored before it goes to be signed.
CREATE OR REPLACE FUNCTION xopsetfesalvador_8(p_tipodte text, p_serie text, p_numero integer, p_jsondte text, p_idusuario text DEFAULT NULL)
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
    v_motivo := fesv_admitir(d, '8', 'evento', v_usuario, true);
    IF v_motivo <> '' THEN
        RETURN QUERY SELECT * FROM rechazo(v_motivo);
        RETURN;
    END IF;
    PERFORM fesv_bitacora(v_tipo, v_serie, p_numero, '8', 'evento', 'Evento de invalidacion generado', p_jsondte, NULL, v_usuario);
    IF NOT d.anulada AND NOT d.anulapendiente THEN
        UPDATE fesv_documentos SET jsonanula = p_jsondte, jsonanulafirmado = NULL WHERE tipodte = v_tipo AND serie = v_serie AND numero = p_numero;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
