-- Deletes a Honduras resolution of the series the window shows; one already used stays.
CREATE OR REPLACE FUNCTION xopsetseriesfacturas_07(p_idusuario text, p_resolucion integer, p_serie text)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    r series_facturas_resoluciones%ROWTYPE;
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC9') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VC9'));
        RETURN;
    END IF;
    SELECT * INTO r FROM series_facturas_resoluciones WHERE idresolucionhn = p_resolucion AND serie = p_serie FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('LA RESOLUCION ' || coalesce(p_resolucion::text, '') || ' NO EXISTE EN LA SERIE '
                             || coalesce(p_serie, ''));
        RETURN;
    END IF;
    IF resolucion_hn_usada(r) THEN
        RETURN QUERY SELECT * FROM rechazo('LA RESOLUCION ' || p_resolucion || ' YA TIENE FACTURAS EMITIDAS, NO SE PUEDE ELIMINAR');
        RETURN;
    END IF;
    DELETE FROM series_facturas_resoluciones WHERE idresolucionhn = p_resolucion;
    RETURN QUERY SELECT ''::text;
END $$;
