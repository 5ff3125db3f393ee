-- Closes the counter's sale, for the counter that holds it under its lock code. The customer (saved
-- before with xopSetClientes) goes onto the order. @Boton "F" ("Facturar") hands the order to the cash
-- desk: it is authorized ('A') and stays held by the counter until the desk invoices it; "G" keeps it
-- for pick-up, released from the counter for any counter to take over. A line priced under its minimum
-- and not yet approved asks the price approval: the order waits for it ('E', released) and the answer
-- is "V". Error: '' closed, "V" price approval needed, anything else the refusal. A sale closed once
-- is not closed again: "Facturar" pressed on two counters ends with one hand-off.
CREATE OR REPLACE FUNCTION xopsetpedidospos_b(
    p_serie text, p_numero integer, p_usuario text DEFAULT NULL, p_tcliente integer DEFAULT NULL, p_tnombre text DEFAULT '',
    p_tnit text DEFAULT '', p_tdireccion text DEFAULT '', p_total numeric DEFAULT NULL, p_feidtipodocumento text DEFAULT '',
    p_fenumerodocumento text DEFAULT '', p_lockcode text DEFAULT NULL, p_boton text DEFAULT 'F')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_usuario);
    v_serie text := btrim(coalesce(p_serie, ''));
    v_clave text := btrim(coalesce(p_serie, '')) || '-' || coalesce(p_numero::text, '');
    v_p pedidos_enc;
    v_c clientes;
    v_tipo text := nullif(btrim(coalesce(p_feidtipodocumento, '')), '');
    v_documento text := nullif(upper(btrim(coalesce(p_fenumerodocumento, ''))), '');
    v_ahora timestamp := clock_timestamp()::timestamp;
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VM4') THEN
        RETURN QUERY SELECT * FROM rechazo(texto_sin_acceso('VM4')); RETURN;
    END IF;
    IF p_boton IS NULL OR p_boton NOT IN ('F', 'G') THEN
        RETURN QUERY SELECT * FROM rechazo('EL BOTON DE CIERRE NO ES VALIDO'); RETURN;
    END IF;
    SELECT * INTO v_p FROM pedidos_enc p WHERE p.serie = v_serie AND p.numero = p_numero FOR UPDATE;
    IF v_p.serie IS NULL OR NOT v_p.pos THEN
        RETURN QUERY SELECT * FROM rechazo('EL PEDIDO ' || v_clave || ' NO EXISTE'); RETURN;
    END IF;
    IF v_p.estado = 'F' THEN
        RETURN QUERY SELECT * FROM rechazo('EL PEDIDO ' || v_clave || ' YA FUE FACTURADO'); RETURN;
    END IF;
    IF v_p.lockcode IS NULL OR v_p.lockcode IS DISTINCT FROM p_lockcode THEN
        RETURN QUERY SELECT * FROM rechazo('EL PEDIDO ESTA SIENDO MODIFICADO EN OTRO EQUIPO'); RETURN;
    END IF;
    IF pos_en_caja(v_p) THEN
        RETURN QUERY SELECT * FROM rechazo('EL PEDIDO ' || v_clave || ' YA FUE ENVIADO A CAJA'); RETURN;
    END IF;
    IF v_p.estado = 'X' THEN
        RETURN QUERY SELECT * FROM rechazo('EL PEDIDO ' || v_clave || ' ESTA ANULADO'); RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pedidos_det d WHERE d.serie = v_serie AND d.numero = p_numero) THEN
        RETURN QUERY SELECT * FROM rechazo('NO SE PUEDE INGRESAR UN PEDIDO SIN ARTICULOS'); RETURN;
    END IF;
    SELECT * INTO v_c FROM clientes c WHERE c.tcliente = p_tcliente AND c.pos;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('SELECCIONE UN CLIENTE VALIDO'); RETURN;
    END IF;
    IF v_tipo IS NOT NULL AND NOT EXISTS (SELECT 1 FROM fe_tipos_documento t WHERE t.idtipodocumento = v_tipo) THEN
        RETURN QUERY SELECT * FROM rechazo('EL TIPO DE DOCUMENTO ' || v_tipo || ' NO EXISTE'); RETURN;
    END IF;

    UPDATE pedidos_enc p SET
        idcliente = v_c.idcliente,
        tnombre = coalesce(nullif(upper(btrim(coalesce(p_tnombre, ''))), ''), v_c.nombre),
        tnit = coalesce(nullif(upper(btrim(coalesce(p_tnit, ''))), ''), CASE WHEN v_tipo = 'NIT' THEN v_documento END, v_c.nit),
        tdireccion = coalesce(nullif(upper(btrim(coalesce(p_tdireccion, ''))), ''), v_c.direccion),
        feidtipodocumento = v_tipo, fenumerodocumento = v_documento,
        idusuariomodifica = v_usuario, fechamodifica = v_ahora
     WHERE p.serie = v_serie AND p.numero = p_numero;

    -- Prices: an order in entry (or back from a refusal) is checked now; one waiting for its approval
    -- still waits; one whose prices were approved goes on.
    IF v_p.estado IN ('P', 'R') AND precio_bajo_minimo(v_serie, p_numero) OR v_p.estado = 'E' THEN
        UPDATE pedidos_enc p SET
            estado = 'E', reqprecio = true, reqcredito = false, lockcode = NULL, cierre_pos = NULL, liberacion = NULL,
            autprecio = NULL, idusuarioprecio = NULL, fecha_precio = NULL,
            autcredito = NULL, idusuariocredito = NULL, fecha_credito = NULL,
            fecha_prefactura = CASE WHEN v_p.estado = 'E' THEN p.fecha_prefactura ELSE v_ahora END,
            idusuarioprefactura = CASE WHEN v_p.estado = 'E' THEN p.idusuarioprefactura ELSE v_usuario END
         WHERE p.serie = v_serie AND p.numero = p_numero;
        RETURN QUERY SELECT * FROM rechazo('V');
        RETURN;
    END IF;

    IF p_boton = 'F' THEN
        UPDATE pedidos_enc p SET estado = 'A', cierre_pos = 'F', liberacion = coalesce(p.liberacion, v_ahora)
         WHERE p.serie = v_serie AND p.numero = p_numero;
    ELSE
        UPDATE pedidos_enc p SET cierre_pos = 'G', lockcode = NULL WHERE p.serie = v_serie AND p.numero = p_numero;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
