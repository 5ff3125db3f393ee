-- Active invoice series the user may use, found by series or description.
CREATE OR REPLACE FUNCTION xopgetseriesfacturas_14(p_idusuario text, p_consulta text)
RETURNS TABLE ("Serie" text, "Descripcion" text) LANGUAGE sql STABLE AS $$
    SELECT s.serie, s.descripcion FROM series_facturas s
    JOIN series_facturas_usuarios u ON u.serie = s.serie AND u.idusuario = p_idusuario
    WHERE s.estado = 'A' AND (coincide(s.serie, p_consulta) OR coincide(s.descripcion, p_consulta))
    ORDER BY s.serie
$$;
