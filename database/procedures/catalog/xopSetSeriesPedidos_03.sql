-- Lets an order series sell from a warehouse.
CREATE OR REPLACE FUNCTION xopsetseriespedidos_03(p_idusuario text, p_idbodega text, p_serie text)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC10') THEN
        RETURN QUERY SELECT texto_sin_acceso('VC10');
        RETURN;
    END IF;
    PERFORM 1 FROM series_pedidos WHERE serie = p_serie FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT ('LA SERIE ' || coalesce(p_serie, '') || ' NO EXISTE')::text;
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM bodegas WHERE idbodega = p_idbodega) THEN
        RETURN QUERY SELECT ('LA BODEGA ' || coalesce(p_idbodega, '') || ' NO EXISTE')::text;
        RETURN;
    END IF;
    INSERT INTO series_pedidos_bodegas (serie, idbodega, idusuariocrea) VALUES (p_serie, p_idbodega, v_usuario)
    ON CONFLICT DO NOTHING;
    RETURN QUERY SELECT ''::text;
END $$;
