-- Creates a sales channel; its code is unique, whatever the letter case.
CREATE OR REPLACE FUNCTION xopsetcanalventa_01(p_codigo text, p_descripcion text, p_idusuario text)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
BEGIN
    RETURN QUERY SELECT grabar_canal_segmento(false, true, NULL, p_codigo, p_descripcion, sesion_usuario(p_idusuario));
END $$;
