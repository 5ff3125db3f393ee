-- Stores the outcome of an invoice's ("FAC") or special invoice's ("FESP") void at the certifier for
-- the session's user, when he may void it (fel_admitir): "true" marks a certified document voided
-- (Existe becomes 2), and only after this session logged the void's request; its authorization stays the
-- one it was certified with. Every outcome is logged.
CREATE OR REPLACE FUNCTION xopsetfel_02(p_serie text, p_numero integer, p_resultado text, p_descripcion text, p_idsat text,
                                        p_idseriesat text, p_cae text, p_idusuario text, p_respuestab64 text,
                                        p_solicitud text DEFAULT NULL, p_respuesta text DEFAULT NULL, p_tipodoc text DEFAULT 'FAC')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_tipo text := fel_tipo(p_tipodoc);
    v_motivo text;
BEGIN
    IF v_tipo = 'FESP' THEN
        PERFORM 1 FROM facturas_especiales WHERE serie = p_serie AND numero = p_numero FOR UPDATE;
    ELSE
        PERFORM 1 FROM facturas_enc WHERE serie = p_serie AND numero = p_numero FOR UPDATE;
    END IF;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('La factura ' || CASE WHEN v_tipo = 'FESP' THEN 'especial ' ELSE '' END
                             || p_serie || '-' || p_numero || ' no existe');
        RETURN;
    END IF;
    v_motivo := fel_admitir(v_tipo, p_serie, p_numero, 'ANU', p_resultado, v_usuario);
    IF v_motivo <> '' THEN
        RETURN QUERY SELECT * FROM rechazo(v_motivo);
        RETURN;
    END IF;
    PERFORM fel_bitacora(v_tipo, p_serie, p_numero, 'ANU', p_resultado, p_descripcion, p_solicitud, p_respuesta, v_usuario);
    IF p_resultado = 'true' THEN
        IF v_tipo = 'FESP' THEN
            UPDATE facturas_especiales SET estadofel = 2 WHERE serie = p_serie AND numero = p_numero AND estadofel = 1;
        ELSE
            UPDATE facturas_enc SET estadofel = 2 WHERE serie = p_serie AND numero = p_numero AND estadofel = 1;
        END IF;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
