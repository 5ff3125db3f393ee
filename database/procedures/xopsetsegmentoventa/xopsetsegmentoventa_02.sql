-- Changes the code and description of a market segment.
CREATE OR REPLACE FUNCTION xopsetsegmentoventa_02(p_idsegmentoventa integer, p_codigo text, p_descripcion text, p_idusuario text)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
BEGIN
    RETURN QUERY SELECT grabar_canal_segmento(true, false, p_idsegmentoventa, p_codigo, p_descripcion, sesion_usuario(p_idusuario));
END $$;
