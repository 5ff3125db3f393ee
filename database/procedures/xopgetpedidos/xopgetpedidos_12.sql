-- The price types a series offers a customer: an export series sells without tax only; a tax-exempt
-- customer is offered the sale without tax first.
CREATE OR REPLACE FUNCTION xopgetpedidos_12(p_serie text, p_idcliente text)
RETURNS TABLE ("TipoP" text) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_exento boolean;
BEGIN
    PERFORM sesion_usuario();
    v_exento := coalesce((SELECT c.excento = 'S' FROM clientes c WHERE c.idcliente = p_idcliente), false);
    RETURN QUERY
    SELECT t.texto FROM (VALUES (1, 'I', 'I - INCLUYE IMPUESTO'), (2, 'V', 'V - IMPUESTO VARIABLE'),
                                (3, 'N', 'N - NO INCLUYE IMPUESTO')) AS t(orden, letra, texto)
     WHERE NOT serie_pedido_exportacion(p_serie) OR t.letra = 'N'
     ORDER BY v_exento AND t.letra = 'N' DESC, t.orden;
END $$;
