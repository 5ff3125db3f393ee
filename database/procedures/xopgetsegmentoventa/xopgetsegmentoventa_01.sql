-- Every market segment for its catalog list, by key.
CREATE OR REPLACE FUNCTION xopgetsegmentoventa_01()
RETURNS TABLE ("IdSegmentoVenta" integer, "Codigo" text, "SegmentoVenta" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT x.idsegmentoventa, x.codigo, x.segmentoventa FROM segmentoventa x ORDER BY x.idsegmentoventa;
END $$;
