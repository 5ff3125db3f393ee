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
