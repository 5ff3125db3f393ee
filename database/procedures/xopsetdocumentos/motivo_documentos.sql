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
