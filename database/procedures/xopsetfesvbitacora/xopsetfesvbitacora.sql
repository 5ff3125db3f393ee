-- An exchange that stores nothing of the document (an authentication, a consult, a request that got no
-- answer), in the exchange log with its secrets already masked; p_liberar 1 ends the session's claim.
CREATE OR REPLACE FUNCTION xopsetfesvbitacora(p_tipodte text, p_serie text, p_numero integer, p_paso text, p_resultado text,
                                              p_descripcion text, p_solicitud text, p_respuesta text, p_liberar integer DEFAULT 0,
                                              p_idusuario text DEFAULT NULL)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_tipo text := fesv_tipo(p_serie, p_numero, p_tipodte);
BEGIN
    PERFORM fesv_bitacora(v_tipo, p_serie, p_numero, p_paso, p_resultado, p_descripcion, p_solicitud, p_respuesta, v_usuario);
    IF p_liberar = 1 THEN
        PERFORM fesv_liberar(v_tipo, p_serie, p_numero);
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
