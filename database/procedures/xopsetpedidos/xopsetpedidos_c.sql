-- Adds one line to one of the user's orders in entry. The database prices and checks the line: the
-- list must be one of the presentation's candidates for the order's customer and currency and the
-- list price the one it offers now; the price is above 0; on a series that limits discounts
-- (MaxDEnabled "S") the price may not go below what its MaxD allows. A lower price on another series
-- is stored and waits for price approval. Stock, the line limit and the order's state are checked
-- under a lock of the order row, so two sessions cannot both add the last line. Currencies and rates
-- are the candidate's, whatever the call sends. A counter sale is changed only under the lock code it
-- is held by; the counter sends list 0 and the candidate is the one whose list price it sent, and its
-- price may not go below the candidate's minimum unless Parametros DescuentoPOS is "S".
-- ERROR 0 = refused (ERRDESC says why), 1 = stored.
-- Every line of every order passes here, so what it reads is read in as few statements as the checks
-- allow (each one costs more to start than to run); the checks themselves keep their order.
CREATE OR REPLACE FUNCTION xopsetpedidos_c(
    p_serie text, p_numero integer, p_idarticulo text, p_idpresentacion integer, p_idlote integer, p_idbodega text,
    p_idtipoprecio text, p_pimpuesto numeric DEFAULT NULL, p_idlistaprecios integer DEFAULT 0,
    p_cantidad numeric DEFAULT NULL, p_precio_sistema numeric DEFAULT NULL, p_precio_final numeric DEFAULT NULL,
    p_moneda_v text DEFAULT NULL, p_moneda_p text DEFAULT NULL, p_tasa_t numeric DEFAULT NULL, p_tasa_g numeric DEFAULT NULL,
    p_usuario text DEFAULT NULL, p_tipo text DEFAULT '', p_iddua numeric DEFAULT 0, p_lineadua numeric DEFAULT 0,
    p_lockcode text DEFAULT NULL)
RETURNS TABLE ("ERROR" integer, "ERRDESC" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_usuario);
    v_r record;
    v_c record;
    v_disponible numeric;
    v_lineas integer;
    v_en_pedido numeric;
    v_suma numeric;
    v_minimo numeric;
    v_total numeric;
    v_bodega text := nullif(btrim(coalesce(p_idbodega, '')), '');
    v_lote integer := nullif(p_idlote, 0);
    v_motivo text;
BEGIN
    -- The order under its lock, with what the checks need of it, of its series and of the presentation.
    -- Whether it may be changed is judged on the row as locked: a row another session changed while this
    -- one waited is read again, with everything computed from it.
    SELECT CASE WHEN p.pos THEN pos_no_modificable(p, p_lockcode) ELSE pedido_no_modificable(p, v_usuario) END AS motivo,
           p.estado, p.pos, p.tipo, p.idcliente, p.idmoneda, p.idtipoprecio, p.pimpuesto,
           s.lineas, s.maxdenabled, s.maxd, x.idarticulo, x.costo,
           EXISTS (SELECT 1 FROM bodegas_serie_pedido(p.serie) w WHERE w.idbodega = v_bodega) AS bodega_serie,
           EXISTS (SELECT 1 FROM regulados r WHERE r.idarticulo = x.idarticulo) AS regulado
      INTO v_r
      FROM pedidos_enc p
      JOIN series_pedidos s ON s.serie = p.serie
      LEFT JOIN presentaciones x ON x.idpresentacion = p_idpresentacion AND x.estado = 'A'
     WHERE p.serie = p_serie AND p.numero = p_numero
       FOR UPDATE OF p;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo_error(0, 'EL PEDIDO NO EXISTE'); RETURN;
    END IF;
    v_motivo := v_r.motivo;
    IF v_motivo = '' AND v_r.estado <> 'P' THEN
        v_motivo := 'EL PEDIDO YA NO ESTA EN INGRESO, NO SE LE PUEDEN AGREGAR LINEAS';
    END IF;
    IF v_motivo <> '' THEN RETURN QUERY SELECT * FROM rechazo_error(0, v_motivo); RETURN; END IF;

    IF coalesce(p_cantidad, 0) <= 0 THEN
        RETURN QUERY SELECT * FROM rechazo_error(0, 'LA CANTIDAD DEBE SER MAYOR QUE CERO'); RETURN;
    END IF;
    IF coalesce(p_precio_final, 0) <= 0 THEN
        RETURN QUERY SELECT * FROM rechazo_error(0, 'EL PRECIO DEBE SER MAYOR QUE CERO'); RETURN;
    END IF;

    IF v_r.idarticulo IS NULL OR v_r.idarticulo <> coalesce(p_idarticulo, '') THEN
        RETURN QUERY SELECT * FROM rechazo_error(0, 'LA PRESENTACION NO EXISTE O NO ESTA ACTIVA'); RETURN;
    END IF;
    IF v_r.costo <= 0 AND coalesce(p_iddua, 0) = 0 THEN
        RETURN QUERY SELECT * FROM rechazo_error(0, 'LA PRESENTACION SELECCIONADA CARECE DE COSTO Y NO PUEDE SER OPERADA'); RETURN;
    END IF;

    IF v_r.tipo = 'B' THEN
        v_bodega := NULL;
        v_lote := NULL;
    END IF;
    -- The order's own lines, read now that its row is locked (every line writer takes that lock first):
    -- how many, their total, and how much of this batch they hold; with the batch's stock row, locked
    -- too, when the line takes from one of the series' warehouses. Found by the presentation instead,
    -- the batch's sum read every line ever ordered of it.
    IF v_r.bodega_serie AND v_lote IS NOT NULL THEN
        SELECT e.existencia - e.reserva, k.lineas, k.en_pedido, k.suma
          INTO v_disponible, v_lineas, v_en_pedido, v_suma
          FROM existencias e
         CROSS JOIN (SELECT count(*) AS lineas, coalesce(sum(d.total), 0) AS suma,
                            coalesce(sum(d.cantidad) FILTER (WHERE d.idpresentacion = p_idpresentacion AND d.idbodega = v_bodega
                                                               AND d.idlote = v_lote), 0) AS en_pedido
                       FROM pedidos_det d WHERE d.serie = p_serie AND d.numero = p_numero) k
         WHERE e.idbodega = v_bodega AND e.idpresentacion = p_idpresentacion AND e.idlote = v_lote
           FOR UPDATE OF e;
    END IF;
    IF v_lineas IS NULL THEN
        SELECT count(*), coalesce(sum(d.total), 0) INTO v_lineas, v_suma
          FROM pedidos_det d WHERE d.serie = p_serie AND d.numero = p_numero;
        v_en_pedido := 0;
    END IF;
    IF v_lineas >= v_r.lineas THEN
        RETURN QUERY SELECT * FROM rechazo_error(0, 'HA ALCANZADO EL MAXIMO DE LINEAS POR PEDIDO, DEBE GENERAR UN NUEVO PEDIDO'); RETURN;
    END IF;

    IF v_r.pos THEN
        -- The counter sells to nobody in particular and names the candidate by its list price.
        SELECT c.* INTO v_c FROM precio_candidatos(p_idpresentacion, NULL, v_r.idmoneda) c
         WHERE CASE WHEN coalesce(p_idlistaprecios, 0) = 0
                    THEN c.precio = p_precio_sistema AND c.moneda_p = coalesce(nullif(btrim(p_moneda_p), ''), c.moneda_p)
                    ELSE c.idlistaprecios = p_idlistaprecios END
         ORDER BY c.orden
         LIMIT 1;
    ELSE
        SELECT c.* INTO v_c FROM precio_candidatos(p_idpresentacion, v_r.idcliente, v_r.idmoneda, NULL, p_serie) c
         WHERE c.idlistaprecios = p_idlistaprecios;
    END IF;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo_error(0, 'EL LISTADO DE PRECIOS SELECCIONADO NO APLICA A ESTE CLIENTE Y PRESENTACION'); RETURN;
    END IF;
    IF v_c.final <= 0 THEN
        RETURN QUERY SELECT * FROM rechazo_error(0, 'NO HAY PRECIO DEFINIDO PARA EL LISTADO SELECCIONADO'); RETURN;
    END IF;
    IF p_precio_sistema IS DISTINCT FROM v_c.precio THEN
        RETURN QUERY SELECT * FROM rechazo_error(0, 'EL PRECIO DEL LISTADO CAMBIO, SELECCIONE DE NUEVO EL LISTADO DE PRECIOS'); RETURN;
    END IF;
    IF v_r.pos AND p_precio_final < v_c.finalm THEN
        IF coalesce((SELECT upper(btrim(x.valor)) FROM parametros x WHERE x.parametro = 'DescuentoPOS'), '') <> 'S' THEN
            RETURN QUERY SELECT * FROM rechazo_error(0, 'NO SE PUEDE VENDER ABAJO DEL MINIMO ESTABLECIDO'); RETURN;
        END IF;
    END IF;
    IF v_r.maxdenabled = 'S' THEN
        -- The dialog rounds a discounted price to cents; a discount of exactly MaxD may land a part of a cent lower.
        v_minimo := trunc(v_c.final - v_c.final * v_r.maxd / 100, 2);
        IF p_precio_final < v_minimo THEN
            RETURN QUERY SELECT * FROM rechazo_error(0, 'EL PRECIO ' || to_char(p_precio_final, 'FM999,999,990.00') || ' EXCEDE EL DESCUENTO MAXIMO DE LA SERIE ('
                                    || to_char(v_r.maxd, 'FM990.00') || '%), EL PRECIO MINIMO ES '
                                    || to_char(v_minimo, 'FM999,999,990.00'));
            RETURN;
        END IF;
    END IF;

    IF v_r.tipo <> 'B' THEN
        IF v_bodega IS NULL OR v_lote IS NULL OR NOT v_r.bodega_serie THEN
            RETURN QUERY SELECT * FROM rechazo_error(0, 'DEBE SELECCIONAR UNA BODEGA Y UN LOTE DE LA SERIE DEL PEDIDO'); RETURN;
        END IF;
        IF v_disponible IS NULL OR p_cantidad + v_en_pedido > v_disponible THEN
            RETURN QUERY SELECT * FROM rechazo_error(0, 'LA CANTIDAD SOLICITADA EXCEDE LA EXISTENCIA DISPONIBLE DEL LOTE ('
                                    || to_char(greatest(coalesce(v_disponible, 0) - v_en_pedido, 0), 'FM999,999,990.00')
                                    || ')');
            RETURN;
        END IF;
    END IF;

    -- A regulated article: what the customer bought within the rule's days plus this line.
    IF v_r.regulado THEN
        v_motivo := regulado_motivo(v_r.idcliente, p_idpresentacion, p_cantidad);
        IF v_motivo IS NOT NULL THEN
            RETURN QUERY SELECT * FROM rechazo_error(0, v_motivo); RETURN;
        END IF;
    END IF;

    -- The line, then the order's totals: its other lines were summed above under its lock, so its new
    -- sum is that plus this line.
    v_total := redondear_par(p_cantidad * p_precio_final, 2);
    INSERT INTO pedidos_det (serie, numero, idpresentacion, idarticulo, idlote, idbodega, idtipoprecio, pimpuesto,
                             idlistaprecios, cantidad, precio_sistema, precio_final, moneda_v, moneda_p, tasa_t, tasa_g,
                             total, dua, lineadua, idusuario)
    VALUES (p_serie, p_numero, p_idpresentacion, v_r.idarticulo, v_lote, v_bodega, v_r.idtipoprecio, v_r.pimpuesto,
            v_c.idlistaprecios, p_cantidad, v_c.precio, p_precio_final, v_r.idmoneda, v_c.moneda_p, v_c.tasa_t, v_c.tasa_g,
            v_total, nullif(p_iddua, 0)::text, nullif(p_lineadua, 0)::integer, v_usuario);
    -- One update of the order row: a second one in the same call would check every key of the row again.
    UPDATE pedidos_enc p SET subtotal = t.subtotal, iva = t.iva, total = t.total,
                             idusuariomodifica = v_usuario, fechamodifica = localtimestamp
      FROM totales_suma(v_suma + v_total, v_r.idtipoprecio, v_r.pimpuesto) t
     WHERE p.serie = p_serie AND p.numero = p_numero;
    "ERROR" := 1;
    "ERRDESC" := '';
    RETURN NEXT;
END $$;
