-- Why a user may not change, delete or pre-invoice an order; '' when he may. An order is its
-- creator's; a counter order belongs to the counter.
CREATE OR REPLACE FUNCTION pedido_no_modificable(p pedidos_enc, p_usuario text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CASE
        WHEN p.serie IS NULL THEN 'EL PEDIDO NO EXISTE'
        WHEN p.pos THEN 'LOS PEDIDOS DEL PUNTO DE VENTA SE OPERAN EN EL MOSTRADOR'
        WHEN p.estado = 'F' THEN 'EL PEDIDO YA FUE FACTURADO (' || p.serie_f || '-' || p.numero_f || '), NO PUEDE MODIFICARSE'
        WHEN p.estado = 'X' THEN 'EL PEDIDO ESTA ANULADO, NO PUEDE MODIFICARSE'
        WHEN p.idusuario <> p_usuario THEN 'EL PEDIDO PERTENECE AL USUARIO ' || upper(p.idusuario) || ', NO PUEDE MODIFICARLO'
        ELSE ''
    END
$$;
