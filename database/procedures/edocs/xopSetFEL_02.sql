-- Stores the outcome of an invoice's void at the certifier for the session's user: "true" marks a
-- certified invoice voided (Existe becomes 2); its authorization stays the one it was certified with.
-- Every outcome is logged.
CREATE OR REPLACE FUNCTION xopsetfel_02(p_serie text, p_numero integer, p_resultado text, p_descripcion text, p_idsat text,
                                        p_idseriesat text, p_cae text, p_idusuario text, p_respuestab64 text,
                                        p_solicitud text DEFAULT NULL, p_respuesta text DEFAULT NULL)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    PERFORM 1 FROM facturas_enc WHERE serie = p_serie AND numero = p_numero FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT ('La factura ' || p_serie || '-' || p_numero || ' no existe')::text;
        RETURN;
    END IF;
    PERFORM fel_bitacora('FAC', p_serie, p_numero, 'ANU', p_resultado, p_descripcion, p_solicitud, p_respuesta, v_usuario);
    IF p_resultado = 'true' THEN
        UPDATE facturas_enc SET estadofel = 2 WHERE serie = p_serie AND numero = p_numero AND estadofel = 1;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
