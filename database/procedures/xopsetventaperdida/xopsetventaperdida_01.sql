-- A lost sale at the retail counter, for a counter customer (0 or none: nobody in particular).
CREATE OR REPLACE FUNCTION xopsetventaperdida_01(p_tcliente integer DEFAULT NULL, p_cantidad numeric DEFAULT 0,
                                                 p_idpresentacion integer DEFAULT 0,
                                                 p_serie text DEFAULT '', p_idusuario text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    RETURN QUERY SELECT venta_perdida_registrar(v_usuario, true, NULL, p_tcliente, p_cantidad, p_idpresentacion, p_serie);
END $$;
