CREATE OR REPLACE FUNCTION xopsetdocumentos_04(p_idtipodocumento integer)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_motivo text := motivo_documentos(sesion_usuario());
BEGIN
    IF v_motivo <> '' THEN
        RETURN QUERY SELECT * FROM rechazo(v_motivo);
        RETURN;
    END IF;
    IF EXISTS (SELECT 1 FROM lotes_documentos WHERE idtipodocumento = p_idtipodocumento)
       OR EXISTS (SELECT 1 FROM articulos_documentos WHERE idtipodocumento = p_idtipodocumento) THEN
        RETURN QUERY SELECT * FROM rechazo('El tipo tiene documentos, no puede eliminarse');
        RETURN;
    END IF;
    DELETE FROM documentos_tipos WHERE idtipodocumento = p_idtipodocumento;
    RETURN QUERY SELECT ''::text;
END $$;
