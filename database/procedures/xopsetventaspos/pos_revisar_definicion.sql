-- The POS definitions catalog's writes (menu right VC17); each answers Error, '' when done.
CREATE OR REPLACE FUNCTION pos_revisar_definicion(p_descripcion text, p_tipo text, p_negativos text, p_aumento numeric,
                                                  p_estado text) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    IF length(btrim(coalesce(p_descripcion, ''))) <= 5 THEN
        RETURN 'La descripcion debe ser mayor a 5 caracteres';
    END IF;
    IF coalesce(p_tipo, '') NOT IN ('E', 'A', 'R') THEN
        RETURN 'EL TIPO DE POS DEBE SER E, A O R';
    END IF;
    IF coalesce(p_negativos, '') NOT IN ('S', 'N') OR (p_negativos = 'S' AND p_tipo <> 'R') THEN
        RETURN 'SOLO UN POS RETAIL PUEDE ACEPTAR NEGATIVOS';
    END IF;
    IF p_aumento IS NULL OR p_aumento < 0 OR p_aumento >= 10000000000 THEN
        RETURN 'EL INCREMENTO DE PRECIO NO ES VALIDO';
    END IF;
    IF coalesce(p_estado, '') NOT IN ('A', 'I') THEN
        RETURN 'EL ESTADO DEBE SER A O I';
    END IF;
    RETURN '';
END $$;
