-- The one statement that makes an invoice: the invoice of an authorized order, numbered, stored and the
-- order marked invoiced, all in this one call. The invoicing run, manual numbering, the online store and
-- the cash desk all call it.
--
-- It locks the order row first, so two sessions invoicing one order queue here; the second finds the
-- first one's invoice and is refused with its key (facturas_un_pedido backs this). A run sends its key
-- (@IdCorrida): the same user sending the same order again under the same key, after an answer that was
-- lost, is answered the invoice that key already made. @nxFactura and @FechaFactura give the number and
-- date of an invoice written by hand (series whose Parametros "cManu-" + order series is "T"); such a
-- number never moves the series' correlative. Otherwise the number is taken last, with
-- tomar_numero_factura(). ERROR 0 answers SERIE and NUMERO of the invoice; any other value, ERRDESC.
--
-- @POS, @IdCaja and @DocFactura are the cash desk's for a counter order (its box and document kind,
-- "F" or "C"): the counter's right "VM4" then serves as well as "VX05", the order must be a counter
-- order, and its payments must cover it. The payments of the order are tied to the invoice it makes.
CREATE OR REPLACE FUNCTION xopsetpedidos_k(
    p_serie text, p_numero integer, p_usuario text DEFAULT '', p_talk text DEFAULT 'S',
    p_nxfactura numeric DEFAULT NULL, p_fechafactura text DEFAULT NULL, p_idcorrida text DEFAULT NULL,
    p_pos integer DEFAULT NULL, p_idcaja text DEFAULT NULL, p_docfactura text DEFAULT NULL)
RETURNS TABLE ("ERROR" integer, "ERRDESC" text, "SERIE" text, "NUMERO" integer) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_usuario);
    v_corrida text := nullif(btrim(coalesce(p_idcorrida, '')), '');
    v_p pedidos_enc;
    v_f facturas_enc;
    v_s series_facturas;
    v_pedido text := coalesce(p_serie, '') || '-' || coalesce(p_numero::text, '');
    v_manual boolean := coalesce(p_nxfactura, 0) <> 0;
    v_fecha timestamp := localtimestamp;
    v_numero integer;
    v_lineas integer;
    v_subtotal numeric;
    v_total numeric;
    v_caja boolean := coalesce(p_pos, 0) <> 0 OR p_idcaja IS NOT NULL OR p_docfactura IS NOT NULL;
    v_idcaja integer;
BEGIN
    IF v_caja THEN
        IF coalesce(p_pos, 0) <> 1 OR btrim(coalesce(p_idcaja, '')) !~ '^[0-9]{1,9}$'
           OR coalesce(p_docfactura, 'F') NOT IN ('F', 'C') THEN
            RETURN QUERY SELECT * FROM rechazo_factura(1, 'LOS DATOS DE LA CAJA NO SON VALIDOS');
            RETURN;
        END IF;
        v_idcaja := btrim(p_idcaja)::integer;
        IF NOT usuario_tiene_acceso(v_usuario, 'VM4', 'VX05') THEN
            RETURN QUERY SELECT * FROM rechazo_factura(1, texto_sin_acceso('VM4'));
            RETURN;
        END IF;
        IF NOT EXISTS (SELECT 1 FROM cajas c WHERE c.idcaja = v_idcaja AND c.estado = 'A') THEN
            RETURN QUERY SELECT * FROM rechazo_factura(1, 'LA CAJA ' || v_idcaja || ' NO EXISTE O ESTA INACTIVA');
            RETURN;
        END IF;
    ELSIF NOT usuario_tiene_acceso(v_usuario, 'VX05') THEN
        RETURN QUERY SELECT * FROM rechazo_factura(1, texto_sin_acceso('VX05'));
        RETURN;
    END IF;

    SELECT * INTO v_p FROM pedidos_enc p WHERE p.serie = p_serie AND p.numero = p_numero FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo_factura(1, 'EL PEDIDO ' || v_pedido || ' NO EXISTE');
        RETURN;
    END IF;

    IF v_caja AND NOT v_p.pos THEN
        RETURN QUERY SELECT * FROM rechazo_factura(1, 'EL PEDIDO ' || v_pedido || ' NO ES DEL PUNTO DE VENTA');
        RETURN;
    END IF;
    -- Read after the lock: a session that invoiced it meanwhile has committed its invoice.
    SELECT * INTO v_f FROM facturas_enc f WHERE f.serie_p = p_serie AND f.numero_p = p_numero AND f.estado = 'V';
    IF FOUND THEN
        IF v_corrida IS NOT NULL AND v_f.idcorrida = v_corrida AND v_f.idusuario = v_usuario THEN
            RETURN QUERY SELECT 0, ''::text, v_f.serie, v_f.numero;
            RETURN;
        END IF;
        RETURN QUERY SELECT * FROM rechazo_factura(2, 'EL PEDIDO ' || v_pedido || ' YA FUE FACTURADO CON LA FACTURA ' || v_f.serie || '-' || v_f.numero);
        RETURN;
    END IF;
    IF v_p.pos AND NOT v_caja THEN
        RETURN QUERY SELECT * FROM rechazo_factura(1, 'EL PEDIDO ' || v_pedido || ' ES DEL PUNTO DE VENTA, SE FACTURA EN CAJA');
        RETURN;
    END IF;
    IF v_p.estado <> 'A' THEN
        RETURN QUERY SELECT * FROM rechazo_factura(1, 'EL PEDIDO ' || v_pedido || ' NO ESTA AUTORIZADO PARA FACTURAR');
        RETURN;
    END IF;

    SELECT count(*), sum(subtotal_sin_iva(d.total, d.idtipoprecio, d.pimpuesto)), sum(d.total)
      INTO v_lineas, v_subtotal, v_total
      FROM pedidos_det d WHERE d.serie = p_serie AND d.numero = p_numero;
    IF v_lineas = 0 THEN
        RETURN QUERY SELECT * FROM rechazo_factura(1, 'EL PEDIDO ' || v_pedido || ' NO TIENE PRODUCTOS');
        RETURN;
    END IF;
    -- Read under the order's lock, which every payment write takes too.
    IF v_caja AND cobrado_pedido(p_serie, p_numero) < v_p.total THEN
        RETURN QUERY SELECT * FROM rechazo_factura(1, 'EL DOCUMENTO TIENE SALDO PENDIENTE');
        RETURN;
    END IF;

    SELECT * INTO v_s FROM series_facturas s WHERE s.serie = serie_factura_pedido(v_p.serie, v_p.idmoneda);
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo_factura(1, 'NO HAY SERIE DE FACTURAS ACTIVA PARA LOS PEDIDOS DE LA SERIE ' || v_p.serie);
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM series_facturas_usuarios u WHERE u.serie = v_s.serie AND u.idusuario = v_usuario) THEN
        RETURN QUERY SELECT * FROM rechazo_factura(1, 'NO TIENE ASIGNADA LA SERIE DE FACTURAS ' || v_s.serie);
        RETURN;
    END IF;

    IF v_manual THEN
        IF coalesce((SELECT valor FROM parametros WHERE parametro = 'cManu-' || v_p.serie), '') <> 'T' THEN
            RETURN QUERY SELECT * FROM rechazo_factura(1, 'LOS PEDIDOS DE LA SERIE ' || v_p.serie || ' NO SE FACTURAN CON NUMERO MANUAL');
            RETURN;
        END IF;
        IF p_nxfactura < 1 OR p_nxfactura > 2147483647 OR p_nxfactura <> trunc(p_nxfactura) THEN
            RETURN QUERY SELECT * FROM rechazo_factura(1, 'Ingrese un numero valildo');
            RETURN;
        END IF;
        v_fecha := fecha_iso(p_fechafactura);
        IF v_fecha IS NULL THEN
            RETURN QUERY SELECT * FROM rechazo_factura(1, 'Ingrese una fecha valida');
            RETURN;
        END IF;
        IF v_fecha::date > current_date THEN
            RETURN QUERY SELECT * FROM rechazo_factura(1, 'LA FECHA DE LA FACTURA NO PUEDE SER POSTERIOR A HOY');
            RETURN;
        END IF;
        IF p_nxfactura < coalesce(v_s.hncorrelativoinicial, 1)
           OR (coalesce(v_s.hncorrelativofinal, 0) <> 0 AND p_nxfactura > v_s.hncorrelativofinal) THEN
            RETURN QUERY SELECT * FROM rechazo_factura(1, 'EL NUMERO ' || p_nxfactura::integer || ' ESTA FUERA DEL RANGO AUTORIZADO DE LA SERIE ' || v_s.serie);
            RETURN;
        END IF;
        -- The series row lock orders this check against every other take of the series.
        PERFORM 1 FROM series_facturas s WHERE s.serie = v_s.serie FOR UPDATE;
        IF EXISTS (SELECT 1 FROM facturas_enc f WHERE f.serie = v_s.serie AND f.numero = p_nxfactura) THEN
            RETURN QUERY SELECT * FROM rechazo_factura(1, 'LA FACTURA ' || v_s.serie || '-' || p_nxfactura::integer || ' YA EXISTE');
            RETURN;
        END IF;
        v_numero := p_nxfactura::integer;
    ELSE
        v_numero := tomar_numero_factura(v_s.serie);
        IF v_numero IS NULL THEN
            RETURN QUERY SELECT * FROM rechazo_factura(1, motivo_serie_factura(v_s.serie));
            RETURN;
        END IF;
    END IF;

    INSERT INTO facturas_enc (serie, numero, fecha, idcliente, tnombre, tnit, tdireccion, idvendedor, idmoneda, tasa, idtipopago,
                              dias, vence, idtipoprecio, pimpuesto, subtotal, iva, total, saldo, serie_p, numero_p, idusuario,
                              manual, tipodte, idcorrida)
    VALUES (v_s.serie, v_numero, v_fecha, v_p.idcliente, coalesce(v_p.tnombre, ''), coalesce(v_p.tnit, 'C/F'),
            coalesce(v_p.tdireccion, ''), v_p.idvendedor, v_p.idmoneda, v_p.tasa_g, v_p.idtipopago, v_p.dias,
            v_fecha::date + v_p.dias, v_p.idtipoprecio, v_p.pimpuesto, v_subtotal, v_total - v_subtotal, v_total, v_total,
            v_p.serie, v_p.numero, v_usuario, v_manual, v_s.tipodte, v_corrida);
    INSERT INTO facturas_det (serie, numero, linea, idpresentacion, idarticulo, descripcion, presentacion, idlote, idbodega,
                              cantidad, precio, subtotal, iva, total, costo, idtabla_p)
    SELECT v_s.serie, v_numero, row_number() OVER (ORDER BY d.idtabla), d.idpresentacion, d.idarticulo,
           coalesce(nullif(btrim(d.descripcion), ''), a.descripcion), pr.presentacion, d.idlote, d.idbodega, d.cantidad,
           d.precio_final, x.subtotal, d.total - x.subtotal, d.total, pr.costo, d.idtabla
      FROM pedidos_det d
      JOIN articulos a ON a.idarticulo = d.idarticulo
      JOIN presentaciones pr ON pr.idpresentacion = d.idpresentacion
     CROSS JOIN LATERAL (SELECT subtotal_sin_iva(d.total, d.idtipoprecio, d.pimpuesto) AS subtotal) x
     WHERE d.serie = p_serie AND d.numero = p_numero;
    UPDATE pedidos_enc p SET estado = 'F', serie_f = v_s.serie, numero_f = v_numero
     WHERE p.serie = p_serie AND p.numero = p_numero;
    UPDATE cobros c SET serie_f = v_s.serie, numero_f = v_numero, idcaja = coalesce(c.idcaja, v_idcaja)
     WHERE c.serie = p_serie AND c.numero = p_numero AND c.serie_f IS NULL;
    RETURN QUERY SELECT 0, ''::text, v_s.serie, v_numero;
END $$;
