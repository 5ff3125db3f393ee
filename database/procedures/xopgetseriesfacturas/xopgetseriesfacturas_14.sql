-- Active invoice series the session's user may use, found by series or description.
CREATE OR REPLACE FUNCTION xopgetseriesfacturas_14(p_idusuario text, p_consulta text)
RETURNS TABLE ("Serie" text, "Descripcion" text) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    RETURN QUERY
    SELECT s.serie, s.descripcion FROM series_facturas s
    JOIN series_facturas_usuarios u ON u.serie = s.serie AND u.idusuario = v_usuario
    WHERE s.estado = 'A' AND (coincide(s.serie, p_consulta) OR coincide(s.descripcion, p_consulta))
    ORDER BY s.serie;
END $$;
