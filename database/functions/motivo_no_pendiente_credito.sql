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
