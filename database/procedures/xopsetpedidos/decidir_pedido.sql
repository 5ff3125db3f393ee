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
        RETURN QUERY SELECT * FROM rechazo_error(1, texto_sin_acceso(v_opcion));
        RETURN;
    END IF;
    SELECT * INTO v_p FROM pedidos_enc p WHERE p.serie = p_serie AND p.numero = p_numero FOR UPDATE;
    v_motivo := CASE p_que WHEN 'P' THEN motivo_no_pendiente_precio(v_p) ELSE motivo_no_pendiente_credito(v_p) END;
    IF v_motivo <> '' THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, v_motivo);
        RETURN;
    END IF;
    IF p_autoriza AND coalesce(p_sello, '') <> sello_pedido(v_p) THEN
        RETURN QUERY SELECT * FROM rechazo_error(1, 'EL PEDIDO ' || v_p.serie || '-' || v_p.numero
                               || ' CAMBIO DESPUES DE CONSULTARLO, REVISELO DE NUEVO ANTES DE AUTORIZARLO');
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
