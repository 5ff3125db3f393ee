-- What '10' shows of an open order's state.
CREATE OR REPLACE FUNCTION texto_estado_pos(p pedidos_enc) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE
        WHEN p.estado = 'E' THEN 'PENDIENTE DE AUTORIZACION DE PRECIOS'
        WHEN p.estado = 'R' THEN 'PRECIOS RECHAZADOS'
        WHEN p.estado = 'A' THEN 'PRECIOS AUTORIZADOS'
        WHEN p.cierre_pos = 'G' THEN 'PARA RECOGER'
        ELSE 'EN INGRESO'
    END
$$;
