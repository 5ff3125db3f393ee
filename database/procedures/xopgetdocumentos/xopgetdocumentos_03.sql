CREATE OR REPLACE FUNCTION xopgetdocumentos_03(p_idlote integer, p_idopciondoc integer, p_idarticulo text)
RETURNS TABLE ("IdTipoArticulo" integer, "TipoArticulo" text)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT t.idtipoarticulo, t.tipoarticulo FROM documentos_tipos_articulo t ORDER BY t.tipoarticulo;
END $$;
