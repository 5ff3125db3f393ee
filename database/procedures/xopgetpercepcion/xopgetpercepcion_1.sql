-- The El Salvador amounts of a counter sale: its sub-total without VAT, its VAT and, when asked
-- (@Percibir "S": a tax-credit invoice to a customer who is no perception agent), the perception:
-- Parametros PercepcionPorcentaje (1 without the key) of the sub-total once the sub-total reaches
-- PercepcionMinimo (100 without the key), to cents.
CREATE OR REPLACE FUNCTION xopgetpercepcion_1(p_serie text, p_numero integer, p_percibir text DEFAULT 'N')
RETURNS TABLE ("Percepcion" numeric, "SubTotal" numeric, "IVA" numeric) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_t record;
    v_porcentaje numeric;
    v_minimo numeric;
BEGIN
    PERFORM sesion_usuario();
    SELECT t.subtotal, t.iva INTO v_t FROM totales_pedido(btrim(coalesce(p_serie, '')), p_numero) t;
    v_porcentaje := coalesce((SELECT nullif(btrim(p.valor), '')::numeric FROM parametros p
                               WHERE p.parametro = 'PercepcionPorcentaje' AND p.valor ~ '^\s*[0-9]+(\.[0-9]+)?\s*$'), 1);
    v_minimo := coalesce((SELECT nullif(btrim(p.valor), '')::numeric FROM parametros p
                           WHERE p.parametro = 'PercepcionMinimo' AND p.valor ~ '^\s*[0-9]+(\.[0-9]+)?\s*$'), 100);
    RETURN QUERY
    SELECT CASE WHEN upper(coalesce(p_percibir, '')) = 'S' AND coalesce(v_t.subtotal, 0) >= v_minimo
                THEN redondear_par(v_t.subtotal * v_porcentaje / 100, 2) ELSE 0::numeric END,
           coalesce(v_t.subtotal, 0::numeric), coalesce(v_t.iva, 0::numeric);
END $$;
