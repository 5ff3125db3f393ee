CREATE OR REPLACE FUNCTION xopgetdocumentos_02(p_idopciondoc integer)
RETURNS TABLE ("IdTipoDocumento" integer, "TipoDocumento" text)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT t.idtipodocumento, t.tipodocumento::text FROM documentos_tipos t
                 WHERE t.idopciondoc = p_idopciondoc ORDER BY t.tipodocumento;
END $$;
