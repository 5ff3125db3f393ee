-- Stores the outcome of a special invoice's certification for the session's user, as xopSetFEL '01'
-- does an invoice's: "true" certifies it with the authorization and the certified XML, any outcome is
-- logged and ends the session's claim, and a certified special invoice is only logged again.
CREATE OR REPLACE FUNCTION xopsetfel_04(p_serie text, p_numero integer, p_resultado text, p_descripcion text, p_idsat text,
                                        p_idseriesat text, p_cae text, p_idusuario text, p_respuestab64 text,
                                        p_solicitud text DEFAULT NULL, p_respuesta text DEFAULT NULL)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_estado smallint;
BEGIN
    SELECT estadofel INTO v_estado FROM facturas_especiales WHERE serie = p_serie AND numero = p_numero FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT ('La factura especial ' || p_serie || '-' || p_numero || ' no existe')::text;
        RETURN;
    END IF;
    PERFORM fel_bitacora('FESP', p_serie, p_numero, 'CER', p_resultado, p_descripcion, p_solicitud, p_respuesta, v_usuario);
    PERFORM fel_liberar('FESP', p_serie, p_numero);
    IF p_resultado = 'true' AND v_estado = 0 THEN
        IF coalesce(btrim(p_cae), '') = '' THEN
            RETURN QUERY SELECT 'La certificacion no trae numero de autorizacion'::text;
            RETURN;
        END IF;
        UPDATE facturas_especiales SET estadofel = 1, cae = p_cae, idseriesat = p_idseriesat, idsat = p_idsat,
                                       fechacertificacion = localtimestamp, xmlcertificado = p_respuestab64
        WHERE serie = p_serie AND numero = p_numero;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
