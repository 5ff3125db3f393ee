-- The same as a value; null when the currency has no rate.
-- PL/pgSQL keeps its plan for the session: as SQL it was planned again at every place a query called it.
CREATE OR REPLACE FUNCTION tasa_cambio(p_moneda text) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN (SELECT r.tasa FROM tasa_cambio_hoy(p_moneda) r);
END $$;
