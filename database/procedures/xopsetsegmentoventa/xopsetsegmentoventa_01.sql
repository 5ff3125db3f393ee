-- Creates a market segment; its code is unique, whatever the letter case.
CREATE OR REPLACE FUNCTION xopsetsegmentoventa_01(p_codigo text, p_descripcion text, p_idusuario text)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
BEGIN
    RETURN QUERY SELECT grabar_canal_segmento(true, true, NULL, p_codigo, p_descripcion, sesion_usuario(p_idusuario));
END $$;
