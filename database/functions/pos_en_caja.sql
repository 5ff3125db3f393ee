-- Whether a counter order waits in the cash desk: closed with "Facturar" and not yet invoiced.
CREATE OR REPLACE FUNCTION pos_en_caja(p pedidos_enc) RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$
    SELECT p.estado = 'A' AND p.cierre_pos IS NOT DISTINCT FROM 'F'
$$;
