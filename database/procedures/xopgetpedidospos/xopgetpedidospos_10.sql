-- The held orders of a counter series and their take-over.
-- '10' the orders of the series a counter may take over: kept for pick-up, refused for or past their
-- price approval, or left open; never one in the cash desk, invoiced, or held by a counter now.
CREATE OR REPLACE FUNCTION xopgetpedidospos_10(p_serie text)
RETURNS TABLE ("Serie" text, "Numero" integer, "tNombre" text, "Estado" text) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VM4') THEN
        RAISE EXCEPTION '%', texto_sin_acceso('VM4');
    END IF;
    RETURN QUERY
    SELECT p.serie, p.numero, coalesce(p.tnombre, ''), texto_estado_pos(p)
      FROM pedidos_enc p
     WHERE p.serie = btrim(coalesce(p_serie, '')) AND p.pos AND p.estado IN ('P', 'E', 'R', 'A') AND p.lockcode IS NULL
       AND NOT pos_en_caja(p)
     ORDER BY p.numero;
END $$;
