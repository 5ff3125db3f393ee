-- The counter window closes on its sale: a sale without lines goes (its number stays a gap, order
-- numbers are not fiscal); one with lines stays in entry, released from the counter's lock code so
-- it can be taken up again. A number the counter never registered is given up. Only the counter that
-- holds the sale (its user, and its lock code when it sends one) may do this.
CREATE OR REPLACE FUNCTION xopsetpedidos_m(p_serie text, p_numero integer, p_lockcode text DEFAULT NULL)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario();
    v_serie text := btrim(coalesce(p_serie, ''));
    v_p pedidos_enc;
BEGIN
    DELETE FROM pedidos_numeros n
     WHERE n.serie = v_serie AND n.numero = p_numero AND n.idusuario = v_usuario AND n.lockcode IS NOT NULL
       AND (p_lockcode IS NULL OR n.lockcode = p_lockcode);
    SELECT * INTO v_p FROM pedidos_enc p WHERE p.serie = v_serie AND p.numero = p_numero FOR UPDATE;
    -- A taken-over order waiting for or past its price approval is only released.
    IF v_p.serie IS NOT NULL AND v_p.pos AND v_p.estado IN ('E', 'R', 'A') AND NOT pos_en_caja(v_p)
       AND p_lockcode IS NOT NULL AND v_p.lockcode = p_lockcode THEN
        UPDATE pedidos_enc p SET lockcode = NULL WHERE p.serie = v_serie AND p.numero = p_numero;
        RETURN QUERY SELECT ''::text;
        RETURN;
    END IF;
    -- With a lock code, the counter holding the sale (a taken-over sale may be another user's); without
    -- one, the user who started it.
    IF v_p.serie IS NULL OR NOT v_p.pos OR v_p.estado <> 'P'
       OR (p_lockcode IS NULL AND v_p.idusuario <> v_usuario)
       OR (p_lockcode IS NOT NULL AND v_p.lockcode IS DISTINCT FROM p_lockcode) THEN
        RETURN QUERY SELECT ''::text;
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pedidos_det d WHERE d.serie = v_serie AND d.numero = p_numero) THEN
        DELETE FROM pedidos_enc p WHERE p.serie = v_serie AND p.numero = p_numero;
    ELSE
        UPDATE pedidos_enc p SET lockcode = NULL WHERE p.serie = v_serie AND p.numero = p_numero;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
