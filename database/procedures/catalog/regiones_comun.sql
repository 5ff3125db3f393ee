-- What the price-region procedures share. Not callable by the workstations' login.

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

-- Why a region's families or series may not be changed by a user ('' when they may): the right, and a
-- region of its own (not region 0, which stands for every region).
CREATE OR REPLACE FUNCTION motivo_zona_detalle(p_usuario text, p_idzona integer) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CASE
        WHEN NOT permiso_usuario(p_usuario, 'VC2') THEN texto_sin_permiso('VC2')
        WHEN coalesce(p_idzona, 0) = 0 OR NOT EXISTS (SELECT 1 FROM zonas z WHERE z.idzona = p_idzona) THEN 'LA REGION NO EXISTE'
        ELSE ''
    END
$$;

-- A percentage typed by the user as the fraction stored, or null when it is no increment (0 or less,
-- or too large for the column).
CREATE OR REPLACE FUNCTION incremento_zona(p_porcentaje numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN p_porcentaje > 0 AND p_porcentaje < 100000 THEN round(p_porcentaje / 100, 6) END
$$;
