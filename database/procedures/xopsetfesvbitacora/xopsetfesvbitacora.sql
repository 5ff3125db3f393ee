-- An exchange that stores nothing of the document (an authentication, a consult, a request that got no
-- answer), in the exchange log with its secrets already masked; p_liberar 1 ends the session's claim. The
-- user needs a right to sign, send or invalidate the document (fesv_derecho).
CREATE OR REPLACE FUNCTION xopsetfesvbitacora(p_tipodte text, p_serie text, p_numero integer, p_paso text, p_resultado text,
                                              p_descripcion text, p_solicitud text, p_respuesta text, p_liberar integer DEFAULT 0,
                                              p_idusuario text DEFAULT NULL)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_tipo text := fesv_tipo(p_serie, p_numero, p_tipodte);
    v_motivo text := fesv_derecho(v_usuario, fesv_tipo(p_serie, p_numero, p_tipodte), coalesce(p_serie, ''), p_numero, false);
BEGIN
    IF v_motivo <> '' AND fesv_derecho(v_usuario, v_tipo, coalesce(p_serie, ''), p_numero, true) <> '' THEN
        RETURN QUERY SELECT * FROM rechazo(v_motivo);
        RETURN;
    END IF;
    PERFORM fesv_bitacora(v_tipo, p_serie, p_numero, p_paso, p_resultado, p_descripcion, p_solicitud, p_respuesta, v_usuario);
    IF p_liberar = 1 THEN
        PERFORM fesv_liberar(v_tipo, p_serie, p_numero);
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
