-- Every invoice series, for the commission report's check-list.
CREATE OR REPLACE FUNCTION xopgetfacturas_30()
RETURNS TABLE ("Serie" text, "Descripcion" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT s.serie, s.descripcion FROM series_facturas s ORDER BY s.serie
$$;
