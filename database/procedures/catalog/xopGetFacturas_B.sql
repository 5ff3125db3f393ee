-- Invoice series the user may invoice with.
CREATE OR REPLACE FUNCTION xopgetfacturas_b(p_idusuario text)
RETURNS TABLE ("Serie" text, "Descripcion" text) LANGUAGE sql STABLE AS $$
    SELECT s.serie, s.descripcion FROM series_facturas s
    JOIN series_facturas_usuarios u ON u.serie = s.serie AND u.idusuario = p_idusuario
    ORDER BY s.serie
$$;
