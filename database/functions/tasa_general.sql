-- The general rate of a currency today against the local one; Null without a rate.
CREATE OR REPLACE FUNCTION tasa_general(p_moneda text) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN m.local THEN 1::numeric
                ELSE (SELECT t.tasa FROM tasas_cambio t
                       WHERE t.idmoneda = m.idmoneda AND t.fecha <= current_date ORDER BY t.fecha DESC LIMIT 1) END
      FROM monedas m WHERE m.idmoneda = p_moneda
$$;
