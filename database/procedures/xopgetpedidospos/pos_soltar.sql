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
