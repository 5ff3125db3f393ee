-- The price types a series offers: an export series sells without tax only.
CREATE OR REPLACE FUNCTION xopgetpedidos_07(p_serie text)
RETURNS TABLE ("TipoP" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT t.texto FROM (VALUES (1, 'I', 'I - INCLUYE IMPUESTO'), (2, 'V', 'V - IMPUESTO VARIABLE'),
                                (3, 'N', 'N - NO INCLUYE IMPUESTO')) AS t(orden, letra, texto)
     WHERE NOT serie_pedido_exportacion(p_serie) OR t.letra = 'N'
     ORDER BY t.orden;
END $$;
