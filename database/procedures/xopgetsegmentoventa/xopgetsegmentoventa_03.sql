-- The choices of the customer record's market segment, by name.
CREATE OR REPLACE FUNCTION xopgetsegmentoventa_03()
RETURNS TABLE ("IdSegmentoVenta" integer, "SegmentoVenta" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT x.idsegmentoventa, x.segmentoventa FROM segmentoventa x ORDER BY x.segmentoventa, x.idsegmentoventa;
END $$;
