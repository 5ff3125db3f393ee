-- Why a counter may not change an order it names under a lock code; '' when it may. The order must
-- be a counter order still in entry and held under that very code.
CREATE OR REPLACE FUNCTION pos_no_modificable(p pedidos_enc, p_lockcode text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CASE
        WHEN p.serie IS NULL THEN 'EL PEDIDO NO EXISTE'
        WHEN NOT p.pos OR p.lockcode IS NULL OR p.lockcode IS DISTINCT FROM p_lockcode
            THEN 'EL PEDIDO ESTA SIENDO MODIFICADO EN OTRO EQUIPO'
        WHEN p.estado <> 'P' THEN 'EL PEDIDO YA NO ESTA EN INGRESO, NO PUEDE MODIFICARSE'
        ELSE ''
    END
$$;
