-- Active invoice series.
CREATE OR REPLACE FUNCTION xopgetfacturas_6()
RETURNS TABLE ("Serie" text, "Descripcion" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT s.serie, s.descripcion FROM series_facturas s WHERE s.estado = 'A' ORDER BY s.serie
$$;
