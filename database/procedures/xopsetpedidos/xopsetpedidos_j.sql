-- Moves part or all of an order line's quantity to another warehouse and batch of the same presentation,
-- while the order waits in the invoicing queue. A part becomes a line of its own at the same price; the
-- two totals add up to the line's old one, so the order's total does not move. ERROR 0 = refused (with
-- ERRDESC), 1 = moved.
CREATE OR REPLACE FUNCTION xopsetpedidos_j(p_idtabla integer, p_nbodega text, p_nlote integer, p_ncantidad numeric)
RETURNS TABLE ("ERROR" integer, "ERRDESC" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario();
    v_d pedidos_det;
    v_p pedidos_enc;
    v_bodega text := btrim(coalesce(p_nbodega, ''));
    v_disponible numeric;
    v_total numeric;
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'X01') THEN
        RETURN QUERY SELECT * FROM rechazo_error(0, texto_sin_acceso('X01'));
        RETURN;
    END IF;
    SELECT * INTO v_d FROM pedidos_det d WHERE d.idtabla = p_idtabla;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo_error(0, 'LA LINEA DEL PEDIDO NO EXISTE');
        RETURN;
    END IF;
    -- The order row first, as the invoice creation takes it: the two never cross.
    SELECT * INTO v_p FROM pedidos_enc p WHERE p.serie = v_d.serie AND p.numero = v_d.numero FOR UPDATE;
    SELECT * INTO v_d FROM pedidos_det d WHERE d.idtabla = p_idtabla FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo_error(0, 'LA LINEA DEL PEDIDO NO EXISTE');
        RETURN;
    END IF;
    IF v_p.estado <> 'A' OR v_p.pos THEN
        RETURN QUERY SELECT * FROM rechazo_error(0, 'EL PEDIDO ' || v_p.serie || '-' || v_p.numero || ' NO ESTA EN LA COLA DE FACTURACION');
        RETURN;
    END IF;
    IF (SELECT count(DISTINCT o.precio_final) FROM pedidos_det o
         WHERE o.serie = v_d.serie AND o.numero = v_d.numero AND o.idpresentacion = v_d.idpresentacion) > 1 THEN
        RETURN QUERY SELECT * FROM rechazo_error(0, 'ESTE PRODUCTO ESTA CONFORMADO EN EL PEDIDO CON DIFERENTE PRECIO, NO PUEDE MODIFICARSE SU ENTREGA');
        RETURN;
    END IF;
    IF p_ncantidad IS NULL OR p_ncantidad <= 0 OR p_ncantidad > v_d.cantidad THEN
        RETURN QUERY SELECT * FROM rechazo_error(0, 'SOLO PUEDE SELECCIONAR UNA CANTIDAD MENOR O IGUAL A LA DEL PEDIDO');
        RETURN;
    END IF;
    IF v_bodega = v_d.idbodega AND p_nlote IS NOT DISTINCT FROM v_d.idlote THEN
        RETURN QUERY SELECT * FROM rechazo_error(0, 'SELECCIONE UN LOTE O BODEGA DISTINTO AL ACTUAL');
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM series_pedidos_bodegas sb JOIN bodegas b ON b.idbodega = sb.idbodega
                    WHERE sb.serie = v_d.serie AND sb.idbodega = v_bodega AND b.estado = 'A') THEN
        RETURN QUERY SELECT * FROM rechazo_error(0, 'LA SERIE ' || v_d.serie || ' NO DESPACHA DE LA BODEGA ' || v_bodega);
        RETURN;
    END IF;
    SELECT e.existencia - e.reserva INTO v_disponible FROM existencias e
     WHERE e.idbodega = v_bodega AND e.idpresentacion = v_d.idpresentacion AND e.idlote = p_nlote;
    IF coalesce(v_disponible, 0) < p_ncantidad THEN
        RETURN QUERY SELECT * FROM rechazo_error(0, 'EL LOTE SELECCIONADO SOLO TIENE ' || to_char(coalesce(v_disponible, 0), 'FM999,999,990.00')
                                || ' DISPONIBLE');
        RETURN;
    END IF;

    IF p_ncantidad = v_d.cantidad THEN
        UPDATE pedidos_det d SET idbodega = v_bodega, idlote = p_nlote WHERE d.idtabla = p_idtabla;
    ELSE
        v_total := round(p_ncantidad * v_d.precio_final, 2);
        UPDATE pedidos_det d SET cantidad = d.cantidad - p_ncantidad, total = d.total - v_total WHERE d.idtabla = p_idtabla;
        INSERT INTO pedidos_det (serie, numero, idpresentacion, idarticulo, idlote, idbodega, idtipoprecio, pimpuesto,
                                 idlistaprecios, cantidad, precio_sistema, precio_final, moneda_v, moneda_p, tasa_t, tasa_g,
                                 total, descripcion, dua, lineadua, idusuario)
        VALUES (v_d.serie, v_d.numero, v_d.idpresentacion, v_d.idarticulo, p_nlote, v_bodega, v_d.idtipoprecio, v_d.pimpuesto,
                v_d.idlistaprecios, p_ncantidad, v_d.precio_sistema, v_d.precio_final, v_d.moneda_v, v_d.moneda_p, v_d.tasa_t,
                v_d.tasa_g, v_total, v_d.descripcion, v_d.dua, v_d.lineadua, v_usuario);
    END IF;
    UPDATE pedidos_enc p SET idusuariomodifica = v_usuario, fechamodifica = localtimestamp
     WHERE p.serie = v_d.serie AND p.numero = v_d.numero;
    RETURN QUERY SELECT 1, ''::text;
END $$;
