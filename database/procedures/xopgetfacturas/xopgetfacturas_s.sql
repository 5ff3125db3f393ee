-- The active invoice series, for the workstation's invoicing settings.
CREATE OR REPLACE FUNCTION xopgetfacturas_s()
RETURNS TABLE ("SERIE" text, "DESCRIPCION" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT s.serie, s.descripcion FROM series_facturas s WHERE s.estado = 'A' ORDER BY s.serie;
END $$;
