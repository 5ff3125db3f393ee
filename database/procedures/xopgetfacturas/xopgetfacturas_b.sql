-- Invoice series the session's user may invoice with.
CREATE OR REPLACE FUNCTION xopgetfacturas_b(p_idusuario text)
RETURNS TABLE ("Serie" text, "Descripcion" text) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    RETURN QUERY
    SELECT s.serie, s.descripcion FROM series_facturas s
    JOIN series_facturas_usuarios u ON u.serie = s.serie AND u.idusuario = v_usuario
    ORDER BY s.serie;
END $$;
