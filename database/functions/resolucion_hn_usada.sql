-- Whether invoices of the series were issued under the resolution's range: it no longer changes.
CREATE OR REPLACE FUNCTION resolucion_hn_usada(r series_facturas_resoluciones) RETURNS boolean LANGUAGE sql STABLE AS $$
    SELECT EXISTS (SELECT 1 FROM facturas_enc f WHERE f.serie = r.serie AND f.numero BETWEEN r.inicial AND r.final)
$$;
