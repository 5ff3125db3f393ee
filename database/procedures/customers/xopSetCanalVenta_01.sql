-- Creates a sales channel; its code is unique, whatever the letter case.
CREATE OR REPLACE FUNCTION xopsetcanalventa_01(p_codigo text, p_descripcion text, p_idusuario text)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_error text;
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC12') THEN
        RETURN QUERY SELECT texto_sin_acceso('VC12');
        RETURN;
    END IF;
    v_error := CASE
        WHEN btrim(coalesce(p_codigo, '')) = '' THEN 'EL CODIGO ES OBLIGATORIO'
        WHEN length(p_codigo) > 5 THEN 'EL CODIGO NO PUEDE TENER MAS DE 5 CARACTERES'
        WHEN length(btrim(coalesce(p_descripcion, ''))) <= 3 THEN 'LA DESCRIPCION ES OBLIGATORIA'
        WHEN length(p_descripcion) > 100 THEN 'LA DESCRIPCION NO PUEDE TENER MAS DE 100 CARACTERES'
    END;
    IF v_error IS NOT NULL THEN
        RETURN QUERY SELECT v_error;
        RETURN;
    END IF;
    BEGIN
        INSERT INTO canalventa (codigo, canalventa, idusuariocrea, fechacrea) VALUES (p_codigo, p_descripcion, v_usuario, localtimestamp);
    EXCEPTION WHEN unique_violation THEN
        RETURN QUERY SELECT 'EL CODIGO YA EXISTE'::text;
        RETURN;
    END;
    RETURN QUERY SELECT ''::text;
END $$;
