-- The reception request, stored before it is sent: until its answer is stored the outcome is
-- unknown (Pendiente of the state). Renews the session's claim.
CREATE OR REPLACE FUNCTION xopsetfesalvador_4(p_tipodte text, p_serie text, p_numero integer, p_jsonenviado text, p_idusuario text DEFAULT NULL)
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
    v_motivo := fesv_admitir(d, '4', 'enviado', v_usuario, false);
    IF v_motivo <> '' THEN
        RETURN QUERY SELECT * FROM rechazo(v_motivo);
        RETURN;
    END IF;
    PERFORM fesv_bitacora(v_tipo, v_serie, p_numero, '4', 'enviado', 'Solicitud enviada a recepcion', p_jsonenviado, NULL, v_usuario);
    IF d.ferror = 3 THEN
        UPDATE fesv_documentos SET jsonenviado = p_jsonenviado, pendiente = true, fechaenvio = localtimestamp, fechamodifica = localtimestamp
         WHERE tipodte = v_tipo AND serie = v_serie AND numero = p_numero;
        PERFORM fesv_reservar(v_tipo, v_serie, p_numero);
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
