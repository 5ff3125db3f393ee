-- Before a series is saved: a warning when its order series already feeds another invoice series.
-- '' when there is nothing to say; the window asks whether to go on.
CREATE OR REPLACE FUNCTION xopsetseriesfacturas_08(p_serie text, p_serie_pedido text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_otras text;
BEGIN
    PERFORM sesion_usuario();
    IF btrim(coalesce(p_serie_pedido, '')) = '' THEN
        RETURN QUERY SELECT ''::text;
        RETURN;
    END IF;
    SELECT string_agg(s.serie || ' (' || s.descripcion || ')', ', ' ORDER BY s.serie) INTO v_otras
    FROM series_facturas s
    WHERE s.serie_pedido = btrim(p_serie_pedido) AND s.serie <> upper(btrim(coalesce(p_serie, '')));
    IF v_otras IS NULL THEN
        RETURN QUERY SELECT ''::text;
        RETURN;
    END IF;
    RETURN QUERY SELECT * FROM rechazo('LA SERIE DE PEDIDOS ' || btrim(p_serie_pedido) || ' YA ESTA ASIGNADA A LA SERIE DE FACTURAS '
                         || v_otras || '; SUS PEDIDOS PODRAN FACTURARSE CON AMBAS SERIES');
END $$;
