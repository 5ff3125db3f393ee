-- Document types: add ('02'), rename ('03'), delete ('04'); names are cut to 50 characters.
CREATE OR REPLACE FUNCTION xopsetdocumentos_02(p_tipodocumento text, p_idusuario text, p_idopciondoc integer)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_nombre text := left(btrim(coalesce(p_tipodocumento, '')), 50);
    v_motivo text := motivo_tipo_documento(v_usuario, v_nombre, p_idopciondoc, false);
BEGIN
    IF v_motivo <> '' THEN
        RETURN QUERY SELECT * FROM rechazo(v_motivo);
        RETURN;
    END IF;
    INSERT INTO documentos_tipos (tipodocumento, idopciondoc, idusuariocrea) VALUES (v_nombre, p_idopciondoc, v_usuario);
    RETURN QUERY SELECT ''::text;
END $$;
