-- The print record of an invoice series: paper length of its pre-printed form (inches), print format
-- code, and "S" when a pick list follows each invoice. No row for a series that does not exist.
CREATE OR REPLACE FUNCTION xopgetfacturas_a(p_serie text)
RETURNS TABLE ("LARGO" numeric, "FORMATO" integer, "CHECKLIST" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT s.largo, s.formato, s.checklist::text FROM series_facturas s WHERE s.serie = p_serie;
END $$;
