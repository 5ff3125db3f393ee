-- The cash desk's payment writes; each answers Error, '' when done.
-- '03' deletes the payments of an order not yet invoiced.
CREATE OR REPLACE FUNCTION xopsetcajas_03(p_serie_f text, p_numero_f integer, p_usuario text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_usuario);
    v_p pedidos_enc;
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VM4', 'VX05') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VM4'));
        RETURN;
    END IF;
    SELECT * INTO v_p FROM pedidos_enc p WHERE p.serie = p_serie_f AND p.numero = p_numero_f FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL PEDIDO ' || coalesce(p_serie_f, '') || '-' || coalesce(p_numero_f::text, '') || ' NO EXISTE');
        RETURN;
    END IF;
    IF v_p.estado = 'F' THEN
        RETURN QUERY SELECT * FROM rechazo('EL DOCUMENTO YA FUE FACTURADO, SUS PAGOS NO SE PUEDEN BORRAR');
        RETURN;
    END IF;
    DELETE FROM cobros c WHERE c.serie = p_serie_f AND c.numero = p_numero_f AND c.serie_f IS NULL;
    RETURN QUERY SELECT ''::text;
END $$;
