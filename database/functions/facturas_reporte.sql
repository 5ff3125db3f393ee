-- The invoices a sales report covers: a date range (both days included), a currency, a seller range
-- (an empty end is open) and a list of series ("" = every series). The list is only ever a value
-- compared with the series codes, whatever it holds. Kept a plain SQL function so the planner inlines
-- it and the date range stays a range scan of facturas_fecha.
CREATE OR REPLACE FUNCTION facturas_reporte(p_fecha_inicial text, p_fecha_final text, p_idmoneda text,
                                            p_vinicial text, p_vfinal text, p_series text)
RETURNS SETOF facturas_enc LANGUAGE sql STABLE AS $$
    SELECT f.*
    FROM facturas_enc f
    WHERE f.fecha >= (SELECT fecha_valida(p_fecha_inicial)) AND f.fecha < (SELECT fecha_valida(p_fecha_final)) + 1
      AND (coalesce(trim(p_idmoneda), '') = '' OR f.idmoneda = trim(p_idmoneda))
      AND (coalesce(p_vinicial, '') = '' OR f.idvendedor >= p_vinicial)
      AND (coalesce(p_vfinal, '') = '' OR f.idvendedor <= p_vfinal)
      AND (coalesce(p_series, '') = ''
           OR f.serie = ANY (SELECT trim(s) FROM unnest(string_to_array(p_series, ',')) AS s))
$$;
