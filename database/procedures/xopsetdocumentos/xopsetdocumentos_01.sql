-- The record of an uploaded file ('01') and a change of it ('05'): the owner kind decides the table.
CREATE OR REPLACE FUNCTION xopsetdocumentos_01(
    p_nombrearchivo text, p_iddocumento integer, p_descripcion text, p_idusuario text DEFAULT NULL,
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
    IF p_idopciondoc = '1' THEN
        INSERT INTO lotes_documentos (iddocumento, idlote, nombrearchivo, descripcion, vence, idusuario,
                                      idtipodocumento, idtipoarticulo, idproveedor, notas)
        VALUES (p_iddocumento, p_idlote, p_nombrearchivo, btrim(p_descripcion), p_vence, v_usuario, p_idtipodocumento,
                nullif(p_idtipoarticulo, 0), nullif(p_idproveedor, ''), coalesce(p_notas, ''));
    ELSIF p_idopciondoc = '2' THEN
        -- The article's own code is its folder on the store.
        INSERT INTO articulos_documentos (iddocumento, idarticulo, nombrearchivo, olink, descripcion, vence, idusuario,
                                          idtipodocumento, idtipoarticulo, idproveedor, notas)
        VALUES (p_iddocumento, p_idarticulo, p_nombrearchivo, p_idarticulo, btrim(p_descripcion), p_vence, v_usuario,
                p_idtipodocumento, nullif(p_idtipoarticulo, 0), nullif(p_idproveedor, ''), coalesce(p_notas, ''));
    ELSE
        RETURN QUERY SELECT * FROM rechazo('Tipo de documento desconocido');
        RETURN;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
