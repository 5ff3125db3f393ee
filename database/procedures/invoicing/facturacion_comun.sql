-- Helpers of the invoicing procedures.

-- The invoice series that invoices an order of series p_serie in currency p_moneda (the sales currency
-- when Null): the active series bound to the order series in that currency, else in any currency, else
-- the single series of the single-series mode ('UNICO'). Null when none does.
CREATE OR REPLACE FUNCTION serie_factura_pedido(p_serie text, p_moneda text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT f.serie FROM series_facturas f
     WHERE f.estado = 'A' AND f.serie_pedido IN (p_serie, 'UNICO')
     ORDER BY f.serie_pedido = p_serie DESC, f.idmoneda = coalesce(p_moneda, (SELECT moneda_venta FROM sysdata LIMIT 1)) DESC, f.serie
     LIMIT 1
$$;

-- A line's amounts on the invoice: the order line's total holds the tax unless the order's price type
-- is 'N' (no tax); the tax is what the total holds over the amount without it, so the two always add up.
CREATE OR REPLACE FUNCTION subtotal_sin_iva(p_total numeric, p_tipoprecio text, p_pimpuesto numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN p_tipoprecio = 'N' OR coalesce(p_pimpuesto, 0) = 0 THEN p_total
                ELSE round(p_total / (1 + p_pimpuesto / 100), 2) END
$$;

-- The text "yyyy-MM-dd" as a date; Null for anything else (an impossible day included).
CREATE OR REPLACE FUNCTION fecha_iso(p_texto text) RETURNS date
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    v_fecha date;
BEGIN
    IF p_texto IS NULL OR p_texto !~ '^\d{4}-\d{2}-\d{2}$' THEN
        RETURN NULL;
    END IF;
    v_fecha := p_texto::date;
    RETURN CASE WHEN to_char(v_fecha, 'YYYY-MM-DD') = p_texto THEN v_fecha END;
EXCEPTION WHEN datetime_field_overflow OR invalid_datetime_format THEN
    RETURN NULL;
END $$;
