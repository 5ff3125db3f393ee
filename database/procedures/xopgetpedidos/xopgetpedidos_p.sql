-- The order series the user may take orders on (the counter's series are the counter's).
CREATE OR REPLACE FUNCTION xopgetpedidos_p(p_idusuario text DEFAULT NULL)
RETURNS TABLE ("SERIE" text, "DESCRIPCION" text) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    RETURN QUERY
    SELECT s.serie, s.descripcion
      FROM series_pedidos s JOIN series_pedidos_usuarios u ON u.serie = s.serie AND u.idusuario = v_usuario
     WHERE s.estado = 'A' AND s.tipo = 'VTA'
     ORDER BY s.serie;
END $$;
