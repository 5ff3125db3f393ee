-- The lines an order counts against its series' limit when its documents list barcodes: each
-- presentation once, however many lines carry it.
CREATE OR REPLACE FUNCTION vexalineas_01(p_serie text, p_numero integer)
RETURNS TABLE ("Lineas" integer) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT count(DISTINCT d.idpresentacion)::integer FROM pedidos_det d
                  WHERE d.serie = p_serie AND d.numero = p_numero;
END $$;
