-- Releases an authorized order from the invoicing queue back to its seller, to be changed: it returns to
-- entry and loses its approvals. Error '' when released, else why not.
CREATE OR REPLACE FUNCTION xopgetpedidos_13(p_serie text, p_numero integer, p_usuario text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_usuario);
    v_p pedidos_enc;
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VM3') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VM3'));
        RETURN;
    END IF;
    SELECT * INTO v_p FROM pedidos_enc p WHERE p.serie = p_serie AND p.numero = p_numero FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL PEDIDO ' || coalesce(p_serie, '') || '-' || coalesce(p_numero::text, '') || ' NO EXISTE');
        RETURN;
    END IF;
    IF v_p.estado = 'F' THEN
        RETURN QUERY SELECT * FROM rechazo('EL PEDIDO ' || v_p.serie || '-' || v_p.numero || ' YA FUE FACTURADO CON LA FACTURA '
                            || v_p.serie_f || '-' || v_p.numero_f);
        RETURN;
    END IF;
    IF v_p.estado <> 'A' OR v_p.pos THEN
        RETURN QUERY SELECT * FROM rechazo('EL PEDIDO ' || v_p.serie || '-' || v_p.numero || ' NO ESTA EN LA COLA DE FACTURACION');
        RETURN;
    END IF;
    UPDATE pedidos_enc p SET estado = 'P', liberacion = NULL,
           autprecio = NULL, idusuarioprecio = NULL, fecha_precio = NULL,
           autcredito = NULL, idusuariocredito = NULL, fecha_credito = NULL,
           idusuariomodifica = v_usuario, fechamodifica = localtimestamp
     WHERE p.serie = p_serie AND p.numero = p_numero;
    RETURN QUERY SELECT ''::text;
END $$;
