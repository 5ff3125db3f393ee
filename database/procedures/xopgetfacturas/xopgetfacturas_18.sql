-- The invoice series the session's user works with, for the note form's choice of invoice.
CREATE OR REPLACE FUNCTION xopgetfacturas_18()
RETURNS TABLE ("Serie" text, "Descripcion" text) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    RETURN QUERY
    SELECT s.serie, s.serie || ' - ' || s.descripcion
    FROM series_facturas s
    JOIN series_facturas_usuarios u ON u.serie = s.serie AND u.idusuario = v_usuario
    WHERE s.estado = 'A'
    ORDER BY s.serie;
END $$;
