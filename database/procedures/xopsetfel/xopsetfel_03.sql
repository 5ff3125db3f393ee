-- Stores the outcome of a note's certification, by its id, as xopSetFEL '01' does an invoice's (the
-- series the user needs is the note's invoice's).
CREATE OR REPLACE FUNCTION xopsetfel_03(p_idncr integer, p_serie text, p_numero integer, p_resultado text, p_descripcion text,
                                        p_idsat text, p_idseriesat text, p_cae text, p_idusuario text, p_respuestab64 text,
                                        p_solicitud text DEFAULT NULL, p_respuesta text DEFAULT NULL)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_estado smallint;
    v_motivo text;
BEGIN
    SELECT estadofel INTO v_estado FROM ventasnotacredito WHERE idncr = p_idncr FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('La nota ' || p_idncr || ' no existe');
        RETURN;
    END IF;
    v_motivo := fel_admitir('NCDA', '', p_idncr, 'CER', p_resultado, v_usuario);
    IF v_motivo <> '' THEN
        RETURN QUERY SELECT * FROM rechazo(v_motivo);
        RETURN;
    END IF;
    PERFORM fel_bitacora('NCDA', '', p_idncr, 'CER', p_resultado, p_descripcion, p_solicitud, p_respuesta, v_usuario);
    PERFORM fel_liberar('NCDA', '', p_idncr);
    IF p_resultado = 'true' AND v_estado = 0 THEN
        IF coalesce(btrim(p_cae), '') = '' THEN
            RETURN QUERY SELECT * FROM rechazo('La certificacion no trae numero de autorizacion');
            RETURN;
        END IF;
        UPDATE ventasnotacredito SET estadofel = 1, cae = p_cae, idseriesat = p_idseriesat, idsat = p_idsat,
                                     fechacertificacion = localtimestamp, xmlcertificado = p_respuestab64
        WHERE idncr = p_idncr;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
