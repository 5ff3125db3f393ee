-- The batch's default certificate: set ('07') or cleared ('08').
CREATE OR REPLACE FUNCTION documento_predeterminado(p_iddocumento integer, p_predeterminado integer)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_motivo text := motivo_documentos(sesion_usuario());
BEGIN
    IF v_motivo <> '' THEN
        RETURN QUERY SELECT * FROM rechazo(v_motivo);
        RETURN;
    END IF;
    UPDATE lotes_documentos SET predeterminado = p_predeterminado WHERE iddocumento = p_iddocumento;
    RETURN QUERY SELECT ''::text;
END $$;
