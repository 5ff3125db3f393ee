-- Whether a key of parametros exists.
CREATE OR REPLACE FUNCTION xopgetparametro(p_parametro text)
RETURNS TABLE ("Existe" integer) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT CASE WHEN EXISTS (SELECT 1 FROM parametros WHERE parametro = p_parametro) THEN 1 ELSE 0 END;
END $$;
