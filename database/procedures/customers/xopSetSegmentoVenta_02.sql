-- Changes the code and description of a market segment.
CREATE OR REPLACE FUNCTION xopsetsegmentoventa_02(p_idsegmentoventa integer, p_codigo text, p_descripcion text, p_idusuario text)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_error text;
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC13') THEN
        RETURN QUERY SELECT texto_sin_acceso('VC13');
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
    PERFORM 1 FROM segmentoventa WHERE idsegmentoventa = p_idsegmentoventa FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT 'EL SEGMENTO NO EXISTE'::text;
        RETURN;
    END IF;
    BEGIN
        UPDATE segmentoventa SET codigo = p_codigo, segmentoventa = p_descripcion, idusuariomodifica = v_usuario, fechamodifica = localtimestamp
         WHERE idsegmentoventa = p_idsegmentoventa;
    EXCEPTION WHEN unique_violation THEN
        RETURN QUERY SELECT 'EL CODIGO YA EXISTE'::text;
        RETURN;
    END;
    RETURN QUERY SELECT ''::text;
END $$;
