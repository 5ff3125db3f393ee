-- 2024 scheme: makes the cut and answers its number (nothing when nothing is pending). The layout
-- reads the cut through selector 3, so previewing it again never cuts again.
CREATE OR REPLACE FUNCTION xopgetcomisiones2024_1(p_fecha_corte date, p_idvendedor text, p_idusuario text,
                                                  p_idmoneda text DEFAULT '')
RETURNS TABLE ("CORTE_VENTAS" integer) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_corte   integer;
BEGIN
    v_corte := comisiones_cortar(v_usuario, p_fecha_corte, upper(btrim(coalesce(p_idvendedor, ''))),
                                 btrim(coalesce(p_idmoneda, '')), '2024');
    IF v_corte IS NOT NULL THEN
        RETURN QUERY SELECT v_corte;
    END IF;
END $$;
