-- The header write of xopSetPedidos 'A' (p_nuevo) and 'B'. The database checks what the order form
-- checks, and more: the number was handed to this user, the order is still his and changeable, the
-- customer may be sold to, the seller is his to choose, the payment type fits the customer's credit
-- days, the currency, price type and tax fit the series, the delivery data belong to the customer.
-- The general rate and the credit days are the database's own, whatever the call sends. A change of
-- an order past entry ('E', 'R', 'A') takes it back to entry and voids its approvals.
CREATE OR REPLACE FUNCTION grabar_encabezado_pedido(
    p_nuevo boolean, p_serie text, p_numero integer, p_idcliente text, p_tnombre text, p_tnit text, p_tdireccion text,
    p_idtipopago integer, p_usuario text, p_entrega text, p_fecha_entrega date, p_instrucciones text, p_idmoneda text,
    p_idtipoprecio text, p_pimpuesto numeric, p_idvendedor text, p_banco text, p_boleta text, p_tasaref numeric,
    p_desglozar text, p_otros numeric, p_idtipoentrega integer, p_idtran integer, p_iddireccion integer,
    p_occliente text, p_textoa01 text, p_textoa02 text, p_idbodegaic text, p_idtc integer, p_tipo text,
    p_fvencimiento date)
RETURNS TABLE ("ERROR" integer, "ERRDESC" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_usuario);
    v_p pedidos_enc;
    v_c clientes;
    v_tipo text := upper(btrim(coalesce(p_tipo, '')));
    v_opcion text;
    v_moneda text := btrim(coalesce(p_idmoneda, ''));
    v_precio text := upper(left(btrim(coalesce(p_idtipoprecio, '')), 1));
    v_pago tipo_pago;
    v_tasa numeric;
    v_exportacion boolean := serie_pedido_exportacion(p_serie);
    v_motivo text;
    v_exencion integer;
    v_fecha date;
    v_entrega date;
    v_tipoentrega integer := nullif(p_idtipoentrega, 0);
    v_tran integer := nullif(p_idtran, 0);
    v_direccion integer := nullif(p_iddireccion, 0);
    v_tc integer := nullif(p_idtc, 0);
    v_bodegaic text := nullif(btrim(coalesce(p_idbodegaic, '')), '');
    v_vendedor text := btrim(coalesce(p_idvendedor, ''));
    v_vendedor_antes text;
BEGIN
    IF p_nuevo THEN
        PERFORM 1 FROM pedidos_numeros n
         WHERE n.serie = p_serie AND n.numero = p_numero AND n.idusuario = v_usuario FOR UPDATE;
        IF NOT FOUND THEN
            RETURN QUERY SELECT * FROM rechazo_error(1, 'EL NUMERO DE PEDIDO ' || coalesce(p_serie, '') || '-' || coalesce(p_numero::text, '')
                                    || ' NO FUE ASIGNADO A ESTE USUARIO');
            RETURN;
        END IF;
        v_fecha := current_date;
    ELSE
        SELECT * INTO v_p FROM pedidos_enc p WHERE p.serie = p_serie AND p.numero = p_numero FOR UPDATE;
        v_motivo := pedido_no_modificable(v_p, v_usuario);
        IF v_motivo <> '' THEN
            RETURN QUERY SELECT * FROM rechazo_error(1, v_motivo);
            RETURN;
        END IF;
        -- An order keeps its kind.
        v_tipo := v_p.tipo;
        v_fecha := v_p.fecha::date;
    END IF;

    IF v_tipo NOT IN ('', 'B') THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'TIPO DE PEDIDO INVALIDO');
        RETURN;
    END IF;
    v_opcion := CASE v_tipo WHEN 'B' THEN 'VM28' ELSE 'VM0' END;
    IF NOT usuario_tiene_permiso(v_usuario, v_opcion) THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'NO POSEE ACCESO A ESTA OPCION [' || v_opcion || '], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA');
        RETURN;
    END IF;

    SELECT * INTO v_c FROM clientes c WHERE c.idcliente = p_idcliente;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'DEBE DE INGRESAR UN CLIENTE VALIDO');
        RETURN;
    END IF;
    IF cliente_bloqueado(v_c) THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'CLIENTE BLOQUEADO NO SE PUEDE FACTURAR');
        RETURN;
    END IF;
    IF NOT p_nuevo AND v_c.idcliente <> v_p.idcliente THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'NO SE PUEDE CAMBIAR EL CLIENTE DE UN PEDIDO GRABADO');
        RETURN;
    END IF;

    IF NOT EXISTS (SELECT 1 FROM vendedores v WHERE v.idvendedor = v_vendedor) THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'DEBE DE INGRESAR UN VENDEDOR VALIDO');
        RETURN;
    END IF;
    -- Only users with VX01 choose the seller: the others keep the customer's (or the order's).
    v_vendedor_antes := CASE WHEN p_nuevo THEN v_c.idvendedor ELSE coalesce(v_p.idvendedor, '') END;
    IF v_vendedor <> v_vendedor_antes AND NOT usuario_tiene_permiso(v_usuario, 'VX01') THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'NO POSEE ACCESO A ESTA OPCION [VX01], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA');
        RETURN;
    END IF;

    SELECT * INTO v_pago FROM tipo_pago t WHERE t.idtipopago = p_idtipopago;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'FORMA DE PAGO INVALIDA');
        RETURN;
    END IF;
    IF v_pago.dias > v_c.dias AND (p_nuevo OR v_pago.idtipopago <> v_p.idtipopago) THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'LA FORMA DE PAGO ' || v_pago.descripcion || ' EXCEDE LOS DIAS DE CREDITO DEL CLIENTE ('
                                || v_c.dias || ')');
        RETURN;
    END IF;

    IF v_precio NOT IN ('I', 'V', 'N') THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'Debe Seleccionar un tipo de precio');
        RETURN;
    END IF;
    IF p_pimpuesto IS NULL OR p_pimpuesto < 0 OR p_pimpuesto > 100 THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'EL PORCENTAJE DE IMPUESTO DEBE ESTAR ENTRE 0 Y 100');
        RETURN;
    END IF;
    IF v_exportacion AND (v_precio <> 'N' OR v_moneda <> 'USD') THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'LA SERIE ' || p_serie || ' ES DE EXPORTACION: EL PEDIDO VA SIN IMPUESTO Y EN DOLARES');
        RETURN;
    END IF;
    IF NOT v_exportacion AND (p_nuevo OR v_moneda <> v_p.idmoneda)
       AND NOT EXISTS (SELECT 1 FROM monedas_serie_pedido(p_serie) m WHERE m.idmoneda = v_moneda) THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'LA MONEDA ' || v_moneda || ' NO ESTA PERMITIDA EN LA SERIE ' || p_serie);
        RETURN;
    END IF;
    -- The lines were priced on the order's currency, price type and tax.
    IF NOT p_nuevo AND (v_moneda <> v_p.idmoneda OR v_precio <> v_p.idtipoprecio OR p_pimpuesto <> v_p.pimpuesto)
       AND EXISTS (SELECT 1 FROM pedidos_det d WHERE d.serie = p_serie AND d.numero = p_numero) THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'EL PEDIDO YA TIENE PRODUCTOS: NO SE PUEDE CAMBIAR SU MONEDA, TIPO DE PRECIO NI IMPUESTO');
        RETURN;
    END IF;
    v_tasa := tasa_general(v_moneda);
    IF v_tasa IS NULL THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'NO EXISTE TASA DE CAMBIO PARA LA MONEDA ' || v_moneda);
        RETURN;
    END IF;
    IF p_nuevo AND (SELECT p.valor FROM parametros p WHERE p.parametro = 'FEL') = 'S' THEN
        v_exencion := motivo_exencion(p_serie, v_c.idcliente, v_precio);
        IF v_exencion <> 0 THEN
            RETURN QUERY SELECT * FROM rechazo_error(1, texto_exencion(v_exencion));
            RETURN;
        END IF;
    END IF;

    v_entrega := coalesce(p_fecha_entrega, current_date);
    IF v_entrega < v_fecha THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'La fecha de entrega debe ser mayor o igual a la del pedido');
        RETURN;
    END IF;
    IF v_tipoentrega IS NOT NULL AND NOT EXISTS (SELECT 1 FROM tipo_entrega t WHERE t.idtipoentrega = v_tipoentrega) THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'TIPO DE ENTREGA INVALIDO');
        RETURN;
    END IF;
    IF v_tran IS NOT NULL AND NOT EXISTS (SELECT 1 FROM transporte_cliente t WHERE t.idtran = v_tran) THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'Debe seleccionar un transporte');
        RETURN;
    END IF;
    IF v_direccion IS NOT NULL AND NOT EXISTS (SELECT 1 FROM clientes_direcciones d
                                                WHERE d.iddireccion = v_direccion AND d.idcliente = v_c.idcliente) THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'LA DIRECCION DE ENTREGA NO PERTENECE AL CLIENTE');
        RETURN;
    END IF;
    IF v_tc IS NOT NULL AND NOT EXISTS (SELECT 1 FROM tc_compra t WHERE t.idtc = v_tc) THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'INCOTERM INVALIDO');
        RETURN;
    END IF;
    IF cliente_intercompania(v_c.idcliente) THEN
        IF v_bodegaic IS NULL OR NOT EXISTS (SELECT 1 FROM bodegasic b WHERE b.idcliente = v_c.idcliente AND b.idbodega = v_bodegaic) THEN
            RETURN QUERY SELECT * FROM rechazo_error(1, 'Debe seleccionar una bodega destino');
            RETURN;
        END IF;
    ELSE
        v_bodegaic := NULL;
    END IF;
    IF coalesce(p_desglozar, '') NOT IN ('S', 'N') THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'DESGLOCE INVALIDO');
        RETURN;
    END IF;

    IF p_nuevo THEN
        DELETE FROM pedidos_numeros n WHERE n.serie = p_serie AND n.numero = p_numero;
        INSERT INTO pedidos_enc (serie, numero, idcliente, tnombre, tnit, tdireccion, idtipopago, tasa_g, dias, idusuario,
                                 entrega, fecha_entrega, instrucciones, idmoneda, idtipoprecio, pimpuesto, idvendedor, banco,
                                 boleta, tasaref, desglozar, otros, idtipoentrega, idtran, iddireccion, occliente, textoa01,
                                 textoa02, idbodegaic, idtc, tipo, fvencimiento)
        VALUES (p_serie, p_numero, v_c.idcliente, coalesce(nullif(btrim(p_tnombre), ''), v_c.nombre),
                coalesce(nullif(btrim(p_tnit), ''), v_c.nit), coalesce(nullif(btrim(p_tdireccion), ''), v_c.direccion),
                v_pago.idtipopago, v_tasa, v_c.dias, v_usuario, p_entrega, v_entrega, p_instrucciones, v_moneda, v_precio,
                p_pimpuesto, v_vendedor, p_banco, p_boleta, p_tasaref, p_desglozar,
                CASE WHEN coalesce(p_otros, 0) <> 0 THEN 1 ELSE 0 END, v_tipoentrega, v_tran, v_direccion, p_occliente,
                p_textoa01, p_textoa02, v_bodegaic, v_tc, v_tipo, p_fvencimiento);
    ELSE
        UPDATE pedidos_enc p SET
            tnombre = coalesce(nullif(btrim(p_tnombre), ''), p.tnombre),
            tnit = coalesce(nullif(btrim(p_tnit), ''), p.tnit),
            tdireccion = coalesce(nullif(btrim(p_tdireccion), ''), p.tdireccion),
            idtipopago = v_pago.idtipopago, tasa_g = v_tasa, dias = v_c.dias, entrega = p_entrega,
            fecha_entrega = v_entrega, instrucciones = p_instrucciones, idmoneda = v_moneda, idtipoprecio = v_precio,
            pimpuesto = p_pimpuesto, idvendedor = v_vendedor, banco = p_banco, boleta = p_boleta, tasaref = p_tasaref,
            desglozar = p_desglozar, otros = CASE WHEN coalesce(p_otros, 0) <> 0 THEN 1 ELSE 0 END,
            idtipoentrega = v_tipoentrega, idtran = v_tran, iddireccion = v_direccion, occliente = p_occliente,
            textoa01 = p_textoa01, textoa02 = p_textoa02, idbodegaic = v_bodegaic, idtc = v_tc,
            -- A due date the call does not send stays as it was.
            fvencimiento = coalesce(p_fvencimiento, p.fvencimiento),
            estado = 'P',
            autprecio = CASE WHEN p.estado = 'P' THEN p.autprecio END,
            idusuarioprecio = CASE WHEN p.estado = 'P' THEN p.idusuarioprecio END,
            fecha_precio = CASE WHEN p.estado = 'P' THEN p.fecha_precio END,
            autcredito = CASE WHEN p.estado = 'P' THEN p.autcredito END,
            idusuariocredito = CASE WHEN p.estado = 'P' THEN p.idusuariocredito END,
            fecha_credito = CASE WHEN p.estado = 'P' THEN p.fecha_credito END,
            liberacion = CASE WHEN p.estado = 'P' THEN p.liberacion END,
            idusuariomodifica = v_usuario, fechamodifica = clock_timestamp()::timestamp
         WHERE p.serie = p_serie AND p.numero = p_numero;
    END IF;
    RETURN QUERY SELECT 0, ''::text;
END $$;
