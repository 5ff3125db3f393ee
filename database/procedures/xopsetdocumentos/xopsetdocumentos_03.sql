CREATE OR REPLACE FUNCTION xopsetdocumentos_03(p_tipodocumento text, p_idusuario text, p_idopciondoc integer, p_idtipodocumento integer)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_nombre text := left(btrim(coalesce(p_tipodocumento, '')), 50);
    v_motivo text := motivo_tipo_documento(v_usuario, v_nombre, p_idopciondoc, true, p_idtipodocumento);
BEGIN
    IF v_motivo <> '' THEN
        RETURN QUERY SELECT * FROM rechazo(v_motivo);
        RETURN;
    END IF;
    UPDATE documentos_tipos SET tipodocumento = v_nombre WHERE idtipodocumento = p_idtipodocumento;
    RETURN QUERY SELECT ''::text;
END $$;
