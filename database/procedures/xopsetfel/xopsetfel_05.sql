-- Stores the outcome of a note's void at the certifier, by the note's series and number, as xopSetFEL
-- '02' does an invoice's: a refused void leaves its row in the log too.
CREATE OR REPLACE FUNCTION xopsetfel_05(p_serie text, p_numero integer, p_resultado text, p_descripcion text, p_idsat text,
                                        p_idseriesat text, p_cae text, p_idusuario text, p_respuestab64 text,
                                        p_solicitud text DEFAULT NULL, p_respuesta text DEFAULT NULL)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_idncr integer;
    v_motivo text;
BEGIN
    v_idncr := fel_nota(p_serie, p_numero);
    PERFORM 1 FROM ventasnotacredito WHERE idncr = v_idncr FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('La nota ' || p_serie || '-' || p_numero || ' no existe');
        RETURN;
    END IF;
    v_motivo := fel_admitir('NCDA', '', v_idncr, 'ANU', p_resultado, v_usuario);
    IF v_motivo <> '' THEN
        RETURN QUERY SELECT * FROM rechazo(v_motivo);
        RETURN;
    END IF;
    PERFORM fel_bitacora('NCDA', '', v_idncr, 'ANU', p_resultado, p_descripcion, p_solicitud, p_respuesta, v_usuario);
    IF p_resultado = 'true' THEN
        UPDATE ventasnotacredito SET estadofel = 2 WHERE idncr = v_idncr AND estadofel = 1;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
