-- Writes of the batch and article documents and their types; each needs the documents right X05.

-- Why a user may not write documents ('' when he may): the right X05, then, for a document's record,
-- a description. Not callable by the workstations' login.
CREATE OR REPLACE FUNCTION motivo_documentos(p_usuario text, p_revisar_descripcion boolean DEFAULT false,
                                             p_descripcion text DEFAULT NULL)
RETURNS text LANGUAGE sql STABLE AS $$
    SELECT CASE
        WHEN NOT usuario_tiene_permiso(p_usuario, 'X05') THEN texto_sin_acceso('X05')
        WHEN p_revisar_descripcion AND btrim(coalesce(p_descripcion, '')) = '' THEN 'Debe Ingresar una descripcion al nombre'
        ELSE ''
    END
$$;

-- Why a type's name (already trimmed and cut) may not be saved: the right, an empty name, the name of
-- another type of the same kind ('' when it may). A change (p_cambio) does not count the type itself.
CREATE OR REPLACE FUNCTION motivo_tipo_documento(p_usuario text, p_nombre text, p_idopciondoc integer,
                                                 p_cambio boolean, p_idtipodocumento integer DEFAULT NULL)
RETURNS text LANGUAGE sql STABLE AS $$
    SELECT CASE
        WHEN NOT usuario_tiene_permiso(p_usuario, 'X05') THEN texto_sin_acceso('X05')
        WHEN p_nombre = '' THEN 'Ingrese Tipo'
        WHEN EXISTS (SELECT 1 FROM documentos_tipos WHERE idopciondoc = p_idopciondoc AND tipodocumento = p_nombre
                                                     AND (NOT p_cambio OR idtipodocumento <> p_idtipodocumento))
            THEN 'Ya existe el tipo ' || p_nombre
        ELSE ''
    END
$$;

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
        RETURN QUERY SELECT v_motivo;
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
        RETURN QUERY SELECT 'Tipo de documento desconocido'::text;
        RETURN;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;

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
        RETURN QUERY SELECT v_motivo;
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

-- Deletes the record; the file stays on the store.
CREATE OR REPLACE FUNCTION xopsetdocumentos_06(p_idusuario text, p_iddocumento integer)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_motivo text := motivo_documentos(sesion_usuario(p_idusuario));
BEGIN
    IF v_motivo <> '' THEN
        RETURN QUERY SELECT v_motivo;
        RETURN;
    END IF;
    DELETE FROM lotes_documentos WHERE iddocumento = p_iddocumento;
    DELETE FROM articulos_documentos WHERE iddocumento = p_iddocumento;
    RETURN QUERY SELECT ''::text;
END $$;

-- The batch's default certificate: set ('07') or cleared ('08').
CREATE OR REPLACE FUNCTION documento_predeterminado(p_iddocumento integer, p_predeterminado integer)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_motivo text := motivo_documentos(sesion_usuario());
BEGIN
    IF v_motivo <> '' THEN
        RETURN QUERY SELECT v_motivo;
        RETURN;
    END IF;
    UPDATE lotes_documentos SET predeterminado = p_predeterminado WHERE iddocumento = p_iddocumento;
    RETURN QUERY SELECT ''::text;
END $$;

CREATE OR REPLACE FUNCTION xopsetdocumentos_07(p_iddocumento integer)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
BEGIN
    RETURN QUERY SELECT * FROM documento_predeterminado(p_iddocumento, 1);
END $$;

CREATE OR REPLACE FUNCTION xopsetdocumentos_08(p_iddocumento integer)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
BEGIN
    RETURN QUERY SELECT * FROM documento_predeterminado(p_iddocumento, 0);
END $$;

-- Document types: add ('02'), rename ('03'), delete ('04'); names are cut to 50 characters.
CREATE OR REPLACE FUNCTION xopsetdocumentos_02(p_tipodocumento text, p_idusuario text, p_idopciondoc integer)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_nombre text := left(btrim(coalesce(p_tipodocumento, '')), 50);
    v_motivo text := motivo_tipo_documento(v_usuario, v_nombre, p_idopciondoc, false);
BEGIN
    IF v_motivo <> '' THEN
        RETURN QUERY SELECT v_motivo;
        RETURN;
    END IF;
    INSERT INTO documentos_tipos (tipodocumento, idopciondoc, idusuariocrea) VALUES (v_nombre, p_idopciondoc, v_usuario);
    RETURN QUERY SELECT ''::text;
END $$;

CREATE OR REPLACE FUNCTION xopsetdocumentos_03(p_tipodocumento text, p_idusuario text, p_idopciondoc integer, p_idtipodocumento integer)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_nombre text := left(btrim(coalesce(p_tipodocumento, '')), 50);
    v_motivo text := motivo_tipo_documento(v_usuario, v_nombre, p_idopciondoc, true, p_idtipodocumento);
BEGIN
    IF v_motivo <> '' THEN
        RETURN QUERY SELECT v_motivo;
        RETURN;
    END IF;
    UPDATE documentos_tipos SET tipodocumento = v_nombre WHERE idtipodocumento = p_idtipodocumento;
    RETURN QUERY SELECT ''::text;
END $$;

CREATE OR REPLACE FUNCTION xopsetdocumentos_04(p_idtipodocumento integer)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_motivo text := motivo_documentos(sesion_usuario());
BEGIN
    IF v_motivo <> '' THEN
        RETURN QUERY SELECT v_motivo;
        RETURN;
    END IF;
    IF EXISTS (SELECT 1 FROM lotes_documentos WHERE idtipodocumento = p_idtipodocumento)
       OR EXISTS (SELECT 1 FROM articulos_documentos WHERE idtipodocumento = p_idtipodocumento) THEN
        RETURN QUERY SELECT 'El tipo tiene documentos, no puede eliminarse'::text;
        RETURN;
    END IF;
    DELETE FROM documentos_tipos WHERE idtipodocumento = p_idtipodocumento;
    RETURN QUERY SELECT ''::text;
END $$;
