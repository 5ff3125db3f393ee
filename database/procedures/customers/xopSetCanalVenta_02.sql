-- Changes the code and description of a sales channel.
CREATE OR REPLACE FUNCTION xopsetcanalventa_02(p_idcanalventa integer, p_codigo text, p_descripcion text, p_idusuario text)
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
    PERFORM 1 FROM canalventa WHERE idcanalventa = p_idcanalventa FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT 'EL CANAL NO EXISTE'::text;
        RETURN;
    END IF;
    BEGIN
        UPDATE canalventa SET codigo = p_codigo, canalventa = p_descripcion, idusuariomodifica = v_usuario, fechamodifica = localtimestamp
         WHERE idcanalventa = p_idcanalventa;
    EXCEPTION WHEN unique_violation THEN
        RETURN QUERY SELECT 'EL CODIGO YA EXISTE'::text;
        RETURN;
    END;
    RETURN QUERY SELECT ''::text;
END $$;
