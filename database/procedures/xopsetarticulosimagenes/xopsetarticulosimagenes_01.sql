-- Adds a photo to a presentation (right X07); at most 256,000 bytes. Answers the new row's IdTabla.
CREATE OR REPLACE FUNCTION xopsetarticulosimagenes_01(p_idpresentacion integer, p_picture bytea)
RETURNS TABLE ("Error" integer, "ERRDESC" text, "IdTabla" integer) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario();
    v_id integer;
BEGIN
    IF NOT permiso_usuario(v_usuario, 'X07') THEN
        RETURN QUERY SELECT 1, texto_sin_permiso('X07'), NULL::integer;
        RETURN;
    END IF;
    IF p_picture IS NULL OR length(p_picture) > 256000 THEN
        RETURN QUERY SELECT 1, 'No puede cargar archivos de mas de 256KB, Restructure su archivo'::text, NULL::integer;
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM presentaciones p WHERE p.idpresentacion = p_idpresentacion) THEN
        RETURN QUERY SELECT 1, 'La presentacion no existe'::text, NULL::integer;
        RETURN;
    END IF;
    INSERT INTO imagenes.articulosimagenes (idpresentacion, picture, estado, idusuariocrea, fechacrea)
    VALUES (p_idpresentacion, p_picture, 'A', v_usuario, localtimestamp)
    RETURNING idtabla INTO v_id;
    RETURN QUERY SELECT 0, ''::text, v_id;
END $$;
