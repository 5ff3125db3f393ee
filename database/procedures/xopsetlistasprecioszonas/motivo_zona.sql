-- Why a region may not be saved as given ('' when it may): the right, then the checks the region form
-- makes, repeated here for any caller, then the code's uniqueness.
CREATE OR REPLACE FUNCTION motivo_zona(p_usuario text, p_idzona integer, p_codigo text, p_nombre text, p_estado text)
RETURNS text LANGUAGE sql STABLE AS $$
    SELECT CASE
        WHEN NOT permiso_usuario(p_usuario, 'VC2') THEN texto_sin_permiso('VC2')
        WHEN length(btrim(coalesce(p_codigo, ''))) <= 2 THEN 'El codigo de la region debe ser mayor a 3 caracteres'
        WHEN length(btrim(p_codigo)) > 5 THEN 'El codigo de la region no puede ser mayor a 5 caracteres'
        WHEN length(btrim(coalesce(p_nombre, ''))) < 5 THEN 'El nombre de la region debe ser mayor a 5 caracteres'
        WHEN length(btrim(p_nombre)) > 50 THEN 'El nombre de la region no puede ser mayor a 50 caracteres'
        WHEN upper(coalesce(p_estado, '')) NOT IN ('A', 'I') THEN 'EL ESTADO DE LA REGION NO ES VALIDO'
        WHEN EXISTS (SELECT 1 FROM zonas z WHERE upper(z.codigozona) = upper(btrim(p_codigo))
                                             AND z.idzona IS DISTINCT FROM p_idzona)
            THEN 'YA EXISTE UNA REGION CON EL CODIGO ' || upper(btrim(p_codigo))
        ELSE ''
    END
$$;
