-- Pre-invoices one of the user's orders in entry. The database decides which approvals it needs: a line
-- priced below its minimum asks the price approval (VM1), a sale on credit past the customer's available
-- credit or with an overdue balance the credit approval (VM2); with neither it is authorized at once and
-- enters the invoicing queue. ERROR 0 = done, 1 = refused; ERRDESC says which, to be shown as it is.
CREATE OR REPLACE FUNCTION xopsetpedidos_e(p_serie text, p_numero integer, p_usuario text DEFAULT '')
RETURNS TABLE ("ERROR" integer, "ERRDESC" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_usuario);
    v_p pedidos_enc;
    v_motivo text;
    v_opcion text;
    v_c clientes;
    v_precio boolean;
    v_credito boolean;
    v_clave text := coalesce(p_serie, '') || '-' || coalesce(p_numero::text, '');
BEGIN
    SELECT * INTO v_p FROM pedidos_enc p WHERE p.serie = p_serie AND p.numero = p_numero FOR UPDATE;
    v_motivo := pedido_no_modificable(v_p, v_usuario);
    IF v_motivo <> '' THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, v_motivo);
        RETURN;
    END IF;
    v_opcion := CASE v_p.tipo WHEN 'B' THEN 'VM28' ELSE 'VM0' END;
    IF NOT usuario_tiene_acceso(v_usuario, v_opcion) THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, texto_sin_acceso(v_opcion));
        RETURN;
    END IF;
    IF v_p.estado <> 'P' THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'EL PEDIDO ' || v_clave || ' YA FUE PRE-FACTURADO');
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pedidos_det d WHERE d.serie = p_serie AND d.numero = p_numero) THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'EL PEDIDO ' || v_clave || ' NO TIENE PRODUCTOS');
        RETURN;
    END IF;
    SELECT * INTO v_c FROM clientes c WHERE c.idcliente = v_p.idcliente;
    IF NOT FOUND OR cliente_bloqueado(v_c) THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'CLIENTE BLOQUEADO NO SE PUEDE FACTURAR');
        RETURN;
    END IF;

    v_precio := precio_bajo_minimo(p_serie, p_numero);
    v_credito := motivo_credito_pedido(v_p) <> '';
    UPDATE pedidos_enc p SET
        estado = CASE WHEN v_precio OR v_credito THEN 'E' ELSE 'A' END,
        reqprecio = v_precio, reqcredito = v_credito,
        autprecio = NULL, idusuarioprecio = NULL, fecha_precio = NULL,
        autcredito = NULL, idusuariocredito = NULL, fecha_credito = NULL,
        liberacion = CASE WHEN v_precio OR v_credito THEN NULL ELSE clock_timestamp()::timestamp END,
        fecha_prefactura = clock_timestamp()::timestamp, idusuarioprefactura = v_usuario
     WHERE p.serie = p_serie AND p.numero = p_numero;
    RETURN QUERY SELECT 0, 'PEDIDO ' || v_clave || ' PRE-FACTURADO: ' || CASE
        WHEN v_precio AND v_credito THEN 'PENDIENTE DE AUTORIZACION DE PRECIOS Y DE CREDITO'
        WHEN v_precio THEN 'PENDIENTE DE AUTORIZACION DE PRECIOS'
        WHEN v_credito THEN 'PENDIENTE DE AUTORIZACION DE CREDITO'
        ELSE 'AUTORIZADO, PASA A LA COLA DE FACTURACION' END;
END $$;
