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
