-- Adds (p_agregar) or withdraws a warehouse an order series sells from, for a holder of VC10; adding it
-- twice or withdrawing one it does not have is no error.
CREATE OR REPLACE FUNCTION serie_pedido_bodega(p_usuario text, p_idbodega text, p_serie text, p_agregar boolean)
RETURNS text LANGUAGE plpgsql AS $$
BEGIN
    IF NOT usuario_tiene_acceso(p_usuario, 'VC10') THEN
        RETURN texto_sin_acceso('VC10');
    ELSIF NOT EXISTS (SELECT 1 FROM series_pedidos WHERE serie = p_serie FOR UPDATE) THEN
        RETURN 'LA SERIE ' || coalesce(p_serie, '') || ' NO EXISTE';
    ELSIF NOT EXISTS (SELECT 1 FROM bodegas WHERE idbodega = p_idbodega) THEN
        RETURN 'LA BODEGA ' || coalesce(p_idbodega, '') || ' NO EXISTE';
    ELSIF p_agregar THEN
        INSERT INTO series_pedidos_bodegas (serie, idbodega, idusuariocrea) VALUES (p_serie, p_idbodega, p_usuario)
        ON CONFLICT DO NOTHING;
    ELSE
        DELETE FROM series_pedidos_bodegas WHERE serie = p_serie AND idbodega = p_idbodega;
    END IF;
    RETURN '';
END $$;
