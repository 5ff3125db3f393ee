-- Why a counter may not take over an order of its series ('' when it may): it must be a counter
-- order still open (in entry, kept for pick-up, waiting for or past its price approval), not in
-- the cash desk and not held by another counter.
CREATE OR REPLACE FUNCTION pos_no_recuperable(p pedidos_enc, p_serie text, p_lockcode text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE
        WHEN p.serie IS NULL OR NOT p.pos OR p.serie <> p_serie THEN 'EL PEDIDO NO EXISTE EN LA SERIE ' || coalesce(p_serie, '')
        WHEN p.estado = 'F' THEN 'EL PEDIDO ' || p.serie || '-' || p.numero || ' YA FUE FACTURADO'
        WHEN p.estado = 'X' THEN 'EL PEDIDO ' || p.serie || '-' || p.numero || ' ESTA ANULADO'
        WHEN pos_en_caja(p) THEN 'EL PEDIDO ' || p.serie || '-' || p.numero || ' ESTA EN CAJA'
        WHEN p.lockcode IS NOT NULL AND p.lockcode IS DISTINCT FROM p_lockcode
            THEN 'EL PEDIDO ' || p.serie || '-' || p.numero || ' ESTA SIENDO MODIFICADO EN OTRO EQUIPO'
        ELSE ''
    END
$$;
