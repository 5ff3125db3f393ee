CREATE OR REPLACE FUNCTION xopsetdocumentos_05(
    p_iddocumento integer, p_descripcion text, p_idusuario text DEFAULT NULL,
    p_idarticulo text DEFAULT '', p_idlote integer DEFAULT 0, p_idopciondoc text DEFAULT '1', p_vence date DEFAULT NULL,
    p_idtipodocumento integer DEFAULT NULL, p_idtipoarticulo integer DEFAULT 0, p_idproveedor text DEFAULT '',
    p_idversionformula integer DEFAULT 0, p_notas text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_motivo text := motivo_documentos(v_usuario, true, p_descripcion);
BEGIN
    IF v_motivo <> '' THEN
        RETURN QUERY SELECT * FROM rechazo(v_motivo);
        RETURN;
    END IF;
    -- Both records hold the same fields; the owner kind names the table (a batch's, else an article's).
    EXECUTE format('UPDATE %I SET descripcion = btrim($2), vence = $3, idtipodocumento = $4, idtipoarticulo = nullif($5, 0),'
                   ' idproveedor = nullif($6, ''''), notas = coalesce($7, ''''), idusuariomodifica = $8,'
                   ' fechamodifica = localtimestamp WHERE iddocumento = $1',
                   CASE WHEN p_idopciondoc = '1' THEN 'lotes_documentos' ELSE 'articulos_documentos' END)
      USING p_iddocumento, p_descripcion, p_vence, p_idtipodocumento, p_idtipoarticulo, p_idproveedor, p_notas, v_usuario;
    RETURN QUERY SELECT ''::text;
END $$;
