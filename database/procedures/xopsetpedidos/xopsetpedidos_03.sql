-- Records that the session's user printed an order's check list, and when.
CREATE OR REPLACE FUNCTION xopsetpedidos_03(p_serie text, p_numero integer, p_usuario text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_usuario);
BEGIN
    UPDATE pedidos_enc SET checklist = localtimestamp, idusuariochecklist = v_usuario
     WHERE serie = p_serie AND numero = p_numero;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('EL PEDIDO ' || coalesce(p_serie, '') || '-' || coalesce(p_numero::text, '') || ' NO EXISTE');
        RETURN;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
