-- What the counter's close and take-over share.

-- The customer code of a counter customer: 'M' and its number, six digits at least.
CREATE OR REPLACE FUNCTION idcliente_mostrador(p_tcliente integer) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT 'M' || CASE WHEN length(p_tcliente::text) < 6 THEN lpad(p_tcliente::text, 6, '0') ELSE p_tcliente::text END
$$;

-- Whether a counter order waits in the cash desk: closed with "Facturar" and not yet invoiced.
CREATE OR REPLACE FUNCTION pos_en_caja(p pedidos_enc) RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$
    SELECT p.estado = 'A' AND p.cierre_pos IS NOT DISTINCT FROM 'F'
$$;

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

-- Releases what a counter held under a lock code it leaves: a started number is given up, a sale in
-- entry without lines goes, any other stays for anyone to take over. The order named is left alone.
CREATE OR REPLACE FUNCTION pos_soltar(p_lockcode text, p_serie text, p_numero integer) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    v_p pedidos_enc;
BEGIN
    IF coalesce(p_lockcode, '') = '' THEN RETURN; END IF;
    DELETE FROM pedidos_numeros n WHERE n.lockcode = p_lockcode AND NOT (n.serie = p_serie AND n.numero = p_numero);
    FOR v_p IN SELECT * FROM pedidos_enc p WHERE p.lockcode = p_lockcode AND p.pos AND p.estado IN ('P', 'E', 'R', 'A')
                  AND NOT pos_en_caja(p) AND NOT (p.serie = p_serie AND p.numero = p_numero) FOR UPDATE LOOP
        IF v_p.estado <> 'P' OR EXISTS (SELECT 1 FROM pedidos_det d WHERE d.serie = v_p.serie AND d.numero = v_p.numero) THEN
            UPDATE pedidos_enc p SET lockcode = NULL WHERE p.serie = v_p.serie AND p.numero = v_p.numero;
        ELSE
            DELETE FROM pedidos_enc p WHERE p.serie = v_p.serie AND p.numero = v_p.numero;
        END IF;
    END LOOP;
END $$;
