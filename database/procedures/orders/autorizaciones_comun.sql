-- What the pre-invoice and the approvals of an order share: the order's stamp, its lines as the price
-- approver sees them (every amount in the order's currency), and whether it needs each approval.

-- Moves whenever the order is pre-invoiced again or its header or lines change: an approval carries the
-- stamp it was read with, so it never applies to lines the approver did not see.
CREATE OR REPLACE FUNCTION sello_pedido(p pedidos_enc) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT coalesce(to_char(p.fecha_prefactura, 'YYYYMMDDHH24MISSUS'), '') || '/'
           || coalesce(to_char(p.fechamodifica, 'YYYYMMDDHH24MISSUS'), '')
$$;

-- A decision as the second approver reads it: who and when.
CREATE OR REPLACE FUNCTION texto_decision(p_usuario text, p_fecha timestamp) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT 'POR ' || upper(coalesce(p_usuario, '')) || ' EL ' || coalesce(to_char(p_fecha, 'DD-MM-YYYY HH24:MI:SS'), '')
$$;

-- The lines of an order with the system price, the minimum and the cost in the order's currency.
-- The minimum is the list line's in the region the line was priced in (the series' but at the counter, else
-- the customer's; else region 0), or its price when it has none; the cost
-- is kept without tax in the local currency, so it takes the order's tax when its prices include it.
CREATE OR REPLACE FUNCTION lineas_aprobacion(p_serie text, p_numero integer)
RETURNS TABLE (idtabla integer, idarticulo text, ean text, articulo text, presentacion text, cantidad numeric,
               precio numeric, impuesto numeric, precio_final numeric, minimo numeric, costo numeric, linea numeric)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN QUERY
    SELECT d.idtabla, d.idarticulo, pr.ean, a.descripcion, pr.presentacion, d.cantidad,
           round(d.precio_sistema * d.tasa_t / d.tasa_g, 6),
           CASE WHEN d.idtipoprecio = 'N' THEN 0::numeric
                ELSE round(d.precio_final * d.pimpuesto / (100 + d.pimpuesto), 6) END,
           d.precio_final,
           round(coalesce(ld.preciominimo, d.precio_sistema) * d.tasa_t / d.tasa_g, 6),
           round(pr.costo / e.tasa_g * CASE WHEN d.idtipoprecio = 'N' THEN 1 ELSE 1 + d.pimpuesto / 100 END, 6),
           d.total
      FROM pedidos_det d
      JOIN pedidos_enc e ON e.serie = d.serie AND e.numero = d.numero
      JOIN presentaciones pr ON pr.idpresentacion = d.idpresentacion
      JOIN articulos a ON a.idarticulo = d.idarticulo
      LEFT JOIN clientes c ON c.idcliente = e.idcliente
      LEFT JOIN LATERAL (
           SELECT l.preciominimo FROM listas_precios_det l
            WHERE l.idlistaprecios = d.idlistaprecios AND l.idpresentacion = d.idpresentacion
              AND l.idzona IN (0, coalesce((SELECT s.idzona FROM zonas_series s JOIN zonas z ON z.idzona = s.idzona AND z.estado = 'A'
                                             WHERE s.serie = d.serie AND NOT e.pos), c.idzona, 0))
            ORDER BY l.idzona DESC LIMIT 1) ld ON true
     WHERE d.serie = p_serie AND d.numero = p_numero
     ORDER BY d.idtabla;
END $$;

-- The customer's open balance and its overdue part, in the local currency.
CREATE OR REPLACE FUNCTION saldo_cliente(p_idcliente text, OUT saldo numeric, OUT vencido numeric)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    SELECT coalesce(sum(f.saldo * coalesce(tasa_cambio(f.idmoneda), 1)), 0),
           coalesce(sum(f.saldo * coalesce(tasa_cambio(f.idmoneda), 1)) FILTER (WHERE f.vence < current_date), 0)
      INTO saldo, vencido
      FROM facturas_enc f WHERE f.idcliente = p_idcliente AND f.estado = 'V' AND f.saldo > 0;
END $$;

-- What the customer's orders waiting for approval or invoicing amount to, in the local currency,
-- leaving out one order (the one being decided) when given.
CREATE OR REPLACE FUNCTION pendiente_facturar(p_idcliente text, p_serie text DEFAULT NULL, p_numero integer DEFAULT NULL)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN (SELECT coalesce(sum(p.total * p.tasa_g), 0) FROM pedidos_enc p
             WHERE p.idcliente = p_idcliente AND p.estado IN ('E', 'A') AND NOT p.pos
               AND (p_serie IS NULL OR NOT (p.serie = p_serie AND p.numero = p_numero)));
END $$;

-- Why an order needs its credit approved ('' when it does not): a sale on credit days of a customer with
-- an overdue balance, or whose total passes the limit less the open balance and the other orders on
-- their way to an invoice. A cash sale needs none.
CREATE OR REPLACE FUNCTION motivo_credito_pedido(p pedidos_enc) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_dias integer;
    v_limite numeric;
    v_s record;
    v_disponible numeric;
BEGIN
    SELECT t.dias INTO v_dias FROM tipo_pago t WHERE t.idtipopago = p.idtipopago;
    IF coalesce(v_dias, 0) = 0 THEN
        RETURN '';
    END IF;
    SELECT c.limite INTO v_limite FROM clientes c WHERE c.idcliente = p.idcliente;
    SELECT * INTO v_s FROM saldo_cliente(p.idcliente);
    IF v_s.vencido > 0 THEN
        RETURN 'SALDO VENCIDO';
    END IF;
    v_disponible := coalesce(v_limite, 0) - v_s.saldo - pendiente_facturar(p.idcliente, p.serie, p.numero);
    IF p.total * p.tasa_g > v_disponible THEN
        RETURN 'LIMITE DE CREDITO';
    END IF;
    RETURN '';
END $$;

-- Whether any line of the order is priced below its minimum.
CREATE OR REPLACE FUNCTION precio_bajo_minimo(p_serie text, p_numero integer) RETURNS boolean
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN EXISTS (SELECT 1 FROM lineas_aprobacion(p_serie, p_numero) l WHERE l.precio_final < l.minimo);
END $$;

-- The order a notes key names: its series and number joined by the last "-"; no row when it is not one.
CREATE OR REPLACE FUNCTION pedido_de_clave(p_clave text, OUT serie text, OUT numero integer)
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    v_clave text := btrim(coalesce(p_clave, ''));
    v_n text := substring(v_clave FROM '-\s*([0-9]{1,9})$');
BEGIN
    IF v_n IS NULL THEN
        RETURN;
    END IF;
    serie := btrim(substring(v_clave FROM '^(.*)-\s*[0-9]{1,9}$'));
    numero := v_n::integer;
END $$;

-- Why an order is not waiting for its prices to be approved ('' when it is); the first approver's
-- decision is named, so the second learns who decided and when.
CREATE OR REPLACE FUNCTION motivo_no_pendiente_precio(p pedidos_enc) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE
        WHEN p.serie IS NULL THEN 'EL PEDIDO NO EXISTE'
        WHEN p.autprecio = 'S' THEN 'LOS PRECIOS DEL PEDIDO ' || p.serie || '-' || p.numero || ' YA FUERON AUTORIZADOS '
                                    || texto_decision(p.idusuarioprecio, p.fecha_precio)
        WHEN p.autprecio = 'N' THEN 'LOS PRECIOS DEL PEDIDO ' || p.serie || '-' || p.numero || ' YA FUERON RECHAZADOS '
                                    || texto_decision(p.idusuarioprecio, p.fecha_precio)
        WHEN p.estado <> 'E' OR NOT p.reqprecio THEN 'EL PEDIDO ' || p.serie || '-' || p.numero
                                    || ' NO ESTA PENDIENTE DE AUTORIZACION DE PRECIOS'
        ELSE ''
    END
$$;

CREATE OR REPLACE FUNCTION motivo_no_pendiente_credito(p pedidos_enc) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE
        WHEN p.serie IS NULL THEN 'EL PEDIDO NO EXISTE'
        WHEN p.autcredito = 'S' THEN 'EL CREDITO DEL PEDIDO ' || p.serie || '-' || p.numero || ' YA FUE AUTORIZADO '
                                     || texto_decision(p.idusuariocredito, p.fecha_credito)
        WHEN p.autcredito = 'N' THEN 'EL CREDITO DEL PEDIDO ' || p.serie || '-' || p.numero || ' YA FUE RECHAZADO '
                                     || texto_decision(p.idusuariocredito, p.fecha_credito)
        WHEN p.estado <> 'E' OR NOT p.reqcredito THEN 'EL PEDIDO ' || p.serie || '-' || p.numero
                                     || ' NO ESTA PENDIENTE DE AUTORIZACION DE CREDITO'
        WHEN p.reqprecio AND p.autprecio IS DISTINCT FROM 'S' THEN 'LOS PRECIOS DEL PEDIDO ' || p.serie || '-' || p.numero
                                     || ' AUN NO HAN SIDO AUTORIZADOS'
        ELSE ''
    END
$$;

-- The price type as the approvers read it.
CREATE OR REPLACE FUNCTION texto_tipo_precio(p_letra text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE p_letra WHEN 'I' THEN 'INCLUYE IMPUESTO' WHEN 'V' THEN 'IMPUESTO VARIABLE'
                        WHEN 'N' THEN 'NO INCLUYE IMPUESTO' ELSE coalesce(p_letra, '') END
$$;

-- One approver's decision on an order's prices ('P', right VM1) or credit ('C', VM2), for the session's
-- user. Under the order's row lock it acts only on a decision still pending, so of two approvers the
-- second is told who decided first and nothing is written twice. An approval (p_autoriza) carries the
-- stamp its approver read the order with and is refused when the order moved since. After the prices,
-- an order whose credit also waits stays in 'E' for the credit queue; an order with nothing left to
-- approve is authorized and enters the invoicing queue; a refusal sends it back to its seller ('R').
CREATE OR REPLACE FUNCTION decidir_pedido(p_usuario text, p_serie text, p_numero integer, p_que text,
                                          p_autoriza boolean, p_sello text)
RETURNS TABLE ("ERROR" integer, "ERRDESC" text) LANGUAGE plpgsql AS $$
DECLARE
    v_opcion text := CASE p_que WHEN 'P' THEN 'VM1' ELSE 'VM2' END;
    v_p pedidos_enc;
    v_motivo text;
    v_ahora timestamp := clock_timestamp()::timestamp;
    v_falta boolean;
BEGIN
    IF NOT usuario_tiene_acceso(p_usuario, v_opcion) THEN
        RETURN QUERY SELECT 1, texto_sin_acceso(v_opcion);
        RETURN;
    END IF;
    SELECT * INTO v_p FROM pedidos_enc p WHERE p.serie = p_serie AND p.numero = p_numero FOR UPDATE;
    v_motivo := CASE p_que WHEN 'P' THEN motivo_no_pendiente_precio(v_p) ELSE motivo_no_pendiente_credito(v_p) END;
    IF v_motivo <> '' THEN
        RETURN QUERY SELECT 1, v_motivo;
        RETURN;
    END IF;
    IF p_autoriza AND coalesce(p_sello, '') <> sello_pedido(v_p) THEN
        RETURN QUERY SELECT 1, 'EL PEDIDO ' || v_p.serie || '-' || v_p.numero
                               || ' CAMBIO DESPUES DE CONSULTARLO, REVISELO DE NUEVO ANTES DE AUTORIZARLO';
        RETURN;
    END IF;

    IF p_que = 'P' THEN
        v_falta := p_autoriza AND v_p.reqcredito;
        UPDATE pedidos_enc p SET autprecio = CASE WHEN p_autoriza THEN 'S' ELSE 'N' END,
               idusuarioprecio = p_usuario, fecha_precio = v_ahora,
               estado = CASE WHEN NOT p_autoriza THEN 'R' WHEN v_falta THEN 'E' ELSE 'A' END,
               liberacion = CASE WHEN p_autoriza AND NOT v_falta THEN v_ahora END
         WHERE p.serie = p_serie AND p.numero = p_numero;
    ELSE
        UPDATE pedidos_enc p SET autcredito = CASE WHEN p_autoriza THEN 'S' ELSE 'N' END,
               idusuariocredito = p_usuario, fecha_credito = v_ahora,
               estado = CASE WHEN p_autoriza THEN 'A' ELSE 'R' END,
               liberacion = CASE WHEN p_autoriza THEN v_ahora END
         WHERE p.serie = p_serie AND p.numero = p_numero;
    END IF;
    RETURN QUERY SELECT 0, CASE WHEN p_autoriza THEN 'Autorizacion girada exitosamente'
                                ELSE 'Denegacion girada exitosamente' END;
END $$;

-- Who may read and write an order's instructions: its seller, and the approvers who look at it.
CREATE OR REPLACE FUNCTION puede_ver_instrucciones(p_usuario text, p pedidos_enc) RETURNS boolean
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN p.idusuario = p_usuario OR usuario_tiene_acceso(p_usuario, 'VM1', 'VM2');
END $$;
