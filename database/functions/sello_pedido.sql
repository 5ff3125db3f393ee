-- Moves whenever the order is pre-invoiced again or its header or lines change: an approval carries the
-- stamp it was read with, so it never applies to lines the approver did not see.
CREATE OR REPLACE FUNCTION sello_pedido(p pedidos_enc) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT coalesce(to_char(p.fecha_prefactura, 'YYYYMMDDHH24MISSUS'), '') || '/'
           || coalesce(to_char(p.fechamodifica, 'YYYYMMDDHH24MISSUS'), '')
$$;
