-- An export series: its orders carry no tax and are in dollars.
CREATE OR REPLACE FUNCTION serie_pedido_exportacion(p_serie text) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT EXISTS (SELECT 1 FROM series_facturas f
                    WHERE f.serie_pedido = p_serie AND f.estado = 'A' AND (f.exportacion = 'S' OR f.tipor = 'SEXP'))
$$;
