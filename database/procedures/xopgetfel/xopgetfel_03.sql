-- Whether a new order of the series may sell to the customer at the price type: Error 0 yes; 2 the
-- customer is not designated exempt, 3 it has no exemption kind, 5 neither (a sale without tax only).
CREATE OR REPLACE FUNCTION xopgetfel_03(p_serie text, p_idcliente text, p_idtipoprecio text)
RETURNS TABLE ("Error" integer, "ErrDesc" text) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_motivo integer;
BEGIN
    PERFORM sesion_usuario();
    v_motivo := motivo_exencion(p_serie, p_idcliente, p_idtipoprecio);
    RETURN QUERY SELECT v_motivo, texto_exencion(v_motivo);
END $$;
