-- The Honduras self-printer check of the invoice series that invoices orders of @Serie, before an
-- invoice is made: Error 2 refuses (the authorized range or its date has run out), 1 warns that the
-- end is near (ten numbers or fifteen days), 0 says nothing.
CREATE OR REPLACE FUNCTION xopgetautoimpresorhn(p_serie text)
RETURNS TABLE ("Error" integer, "ErrMsg" text) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_s series_facturas;
    v_siguiente integer;
    v_quedan integer;
BEGIN
    PERFORM sesion_usuario();
    SELECT * INTO v_s FROM series_facturas s
     WHERE s.serie = coalesce(serie_factura_pedido(p_serie, NULL), p_serie);
    IF NOT FOUND THEN
        RETURN QUERY SELECT 0, ''::text;
        RETURN;
    END IF;
    IF v_s.hnfechafinal IS NOT NULL AND v_s.hnfechafinal < current_date THEN
        RETURN QUERY SELECT * FROM rechazo_error(2, 'LA AUTORIZACION DE LA SERIE ' || v_s.serie || ' VENCIO EL '
                                || to_char(v_s.hnfechafinal, 'DD-MM-YYYY') || ', NO PUEDE FACTURAR');
        RETURN;
    END IF;
    IF coalesce(v_s.hncorrelativofinal, 0) <> 0 THEN
        v_siguiente := greatest(v_s.correlativo, coalesce(v_s.hncorrelativoinicial, 1));
        v_quedan := v_s.hncorrelativofinal - v_siguiente + 1;
        IF v_quedan <= 0 THEN
            RETURN QUERY SELECT * FROM rechazo_error(2, 'LA SERIE ' || v_s.serie || ' AGOTO SU RANGO AUTORIZADO, NO PUEDE FACTURAR');
            RETURN;
        END IF;
        IF v_quedan <= 10 THEN
            RETURN QUERY SELECT * FROM rechazo_error(1, 'QUEDAN ' || v_quedan || ' FACTURAS AUTORIZADAS EN LA SERIE ' || v_s.serie);
            RETURN;
        END IF;
    END IF;
    IF v_s.hnfechafinal IS NOT NULL AND v_s.hnfechafinal - current_date <= 15 THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'LA AUTORIZACION DE LA SERIE ' || v_s.serie || ' VENCE EL '
                                || to_char(v_s.hnfechafinal, 'DD-MM-YYYY'));
        RETURN;
    END IF;
    RETURN QUERY SELECT 0, ''::text;
END $$;
