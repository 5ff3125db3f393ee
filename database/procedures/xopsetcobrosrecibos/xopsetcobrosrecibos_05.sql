-- '05': the cash receipt of an order invoiced at the desk, numbered by its receivables transaction
-- (Parametros "ReciboCaja", RCA without it), covering its payments. Sent again, it answers the same receipt.
CREATE OR REPLACE FUNCTION xopsetcobrosrecibos_05(p_serie text, p_numero integer, p_idusuario text DEFAULT '',
                                                  p_caja integer DEFAULT NULL)
RETURNS TABLE ("CCTran" text, "CCNum" integer) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_p pedidos_enc;
    v_tran text := coalesce(nullif(btrim((SELECT valor FROM parametros WHERE parametro = 'ReciboCaja')), ''), 'RCA');
    v_num integer;
    v_valor numeric;
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VM4', 'VX05') THEN
        RAISE EXCEPTION '%', texto_sin_acceso('VX05');
    END IF;
    SELECT * INTO v_p FROM pedidos_enc p WHERE p.serie = p_serie AND p.numero = p_numero FOR UPDATE;
    IF NOT FOUND OR v_p.estado <> 'F' THEN
        RAISE EXCEPTION 'EL PEDIDO %-% NO HA SIDO FACTURADO', coalesce(p_serie, ''), coalesce(p_numero::text, '');
    END IF;
    RETURN QUERY SELECT d.cctran, d.ccnum FROM recibos_caja_documentos d WHERE d.serie_f = v_p.serie_f AND d.numero_f = v_p.numero_f;
    IF FOUND THEN
        RETURN;
    END IF;
    IF p_caja IS NOT NULL AND p_caja <> 0 AND NOT EXISTS (SELECT 1 FROM cajas c WHERE c.idcaja = p_caja) THEN
        RAISE EXCEPTION 'LA CAJA % NO EXISTE', p_caja;
    END IF;
    v_valor := cobrado_pedido(p_serie, p_numero);
    v_num := tomar_numero_nota(v_tran);
    IF v_num IS NULL THEN
        RAISE EXCEPTION 'LA TRANSACCION % DE LOS RECIBOS DE CAJA NO EXISTE O ESTA INACTIVA', v_tran;
    END IF;
    INSERT INTO recibos_caja (cctran, ccnum, idcaja, idcliente, valor, idusuario)
    VALUES (v_tran, v_num, nullif(p_caja, 0), v_p.idcliente, v_valor, v_usuario);
    INSERT INTO recibos_caja_documentos (cctran, ccnum, serie, numero, serie_f, numero_f, valor)
    VALUES (v_tran, v_num, p_serie, p_numero, v_p.serie_f, v_p.numero_f, v_valor);
    UPDATE cobros c SET cctran = v_tran, ccnum = v_num WHERE c.serie = p_serie AND c.numero = p_numero AND c.cctran IS NULL;
    RETURN QUERY SELECT v_tran, v_num;
END $$;
