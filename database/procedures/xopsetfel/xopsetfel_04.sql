-- Stores the outcome of a special invoice's certification for the session's user, as xopSetFEL '01'
-- does an invoice's: "true" certifies it with the authorization and the certified XML, any outcome is
-- logged and ends the session's claim, and a certified special invoice is only logged again.
CREATE OR REPLACE FUNCTION xopsetfel_04(p_serie text, p_numero integer, p_resultado text, p_descripcion text, p_idsat text,
                                        p_idseriesat text, p_cae text, p_idusuario text, p_respuestab64 text,
                                        p_solicitud text DEFAULT NULL, p_respuesta text DEFAULT NULL)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    RETURN QUERY SELECT * FROM rechazo(fel_certificacion_grabar('FESP', 'facturas_especiales', 'La factura especial', p_serie, p_numero,
        p_resultado, p_descripcion, p_idsat, p_idseriesat, p_cae, v_usuario, p_respuestab64, p_solicitud, p_respuesta));
END $$;
