-- Logs a request as sent, before it goes out: an attempt whose answer never comes is on record as one
-- whose outcome at the certifier is unknown. Renews the session's claim on the document.
CREATE OR REPLACE FUNCTION xopsetfelbitacora(p_tipodoc text, p_serie text, p_numero integer, p_paso text, p_solicitud text,
                                             p_idusuario text)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    PERFORM fel_bitacora(p_tipodoc, p_serie, p_numero, p_paso, 'enviado', 'Solicitud enviada al certificador', p_solicitud,
                         NULL, v_usuario);
    IF p_paso = 'CER' THEN
        PERFORM fel_reservar(p_tipodoc, p_serie, p_numero);
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
