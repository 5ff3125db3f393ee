-- A note by the series and number it was issued with (its transaction when it has no series of its own).
CREATE OR REPLACE FUNCTION fel_nota(p_serie text, p_numero integer) RETURNS integer LANGUAGE sql STABLE AS $$
    SELECT n.idncr FROM ventasnotacredito n
    WHERE coalesce(n.serie, n.cxc_transaccion) = p_serie AND n.numero = p_numero
    ORDER BY n.idncr LIMIT 1
$$;
