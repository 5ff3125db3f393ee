-- Units of the local currency one unit of a currency is worth on the server's date: its last rate on
-- or before today; 1 for the local currency without a rate; no value when it has none. As a row source
-- a query joins (it is inlined there, and OFFSET 0 keeps it from being copied into every use).
CREATE OR REPLACE FUNCTION tasa_cambio_hoy(p_moneda text) RETURNS TABLE (tasa numeric)
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT t.tasa FROM tasas_cambio t WHERE t.idmoneda = p_moneda AND t.fecha <= current_date
                      ORDER BY t.fecha DESC LIMIT 1),
                    (SELECT 1::numeric FROM monedas m WHERE m.idmoneda = p_moneda AND m.local))
    OFFSET 0
$$;
