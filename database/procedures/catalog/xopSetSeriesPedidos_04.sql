-- Withdraws a warehouse from an order series.
CREATE OR REPLACE FUNCTION xopsetseriespedidos_04(p_idusuario text, p_idbodega text, p_serie text)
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
    DELETE FROM series_pedidos_bodegas WHERE serie = p_serie AND idbodega = p_idbodega;
    RETURN QUERY SELECT ''::text;
END $$;
