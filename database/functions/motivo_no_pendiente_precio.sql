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
