-- Changes the code and description of a sales channel.
CREATE OR REPLACE FUNCTION xopsetcanalventa_02(p_idcanalventa integer, p_codigo text, p_descripcion text, p_idusuario text)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
BEGIN
    RETURN QUERY SELECT grabar_canal_segmento(false, false, p_idcanalventa, p_codigo, p_descripcion, sesion_usuario(p_idusuario));
END $$;
