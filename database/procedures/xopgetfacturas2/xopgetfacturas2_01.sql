-- The print format of an invoice series, as the print-after-sale dispatcher reads it; no row for a
-- series that does not exist.
CREATE OR REPLACE FUNCTION xopgetfacturas2_01(p_serie text)
RETURNS TABLE ("Formato" integer, "eSerie" text) LANGUAGE sql AS $$
    SELECT sesion_usuario();
    SELECT s.formato, coalesce(s.eserie, '') FROM series_facturas s WHERE s.serie = p_serie
$$;
