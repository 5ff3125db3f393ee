-- Deletes the record; the file stays on the store.
CREATE OR REPLACE FUNCTION xopsetdocumentos_06(p_idusuario text, p_iddocumento integer)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_motivo text := motivo_documentos(sesion_usuario(p_idusuario));
BEGIN
    IF v_motivo <> '' THEN
        RETURN QUERY SELECT * FROM rechazo(v_motivo);
        RETURN;
    END IF;
    DELETE FROM lotes_documentos WHERE iddocumento = p_iddocumento;
    DELETE FROM articulos_documentos WHERE iddocumento = p_iddocumento;
    RETURN QUERY SELECT ''::text;
END $$;
