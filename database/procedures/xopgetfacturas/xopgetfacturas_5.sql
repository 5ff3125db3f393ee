-- The invoice series the session's user may re-invoice: the active series assigned to the user.
CREATE OR REPLACE FUNCTION xopgetfacturas_5(p_usuario text DEFAULT '')
RETURNS TABLE ("SERIE" text, "DESCRIPCION" text) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario(p_usuario);
BEGIN
    RETURN QUERY
    SELECT s.serie, s.descripcion FROM series_facturas s
      JOIN series_facturas_usuarios u ON u.serie = s.serie AND u.idusuario = v_usuario
     WHERE s.estado = 'A'
     ORDER BY s.serie;
END $$;
