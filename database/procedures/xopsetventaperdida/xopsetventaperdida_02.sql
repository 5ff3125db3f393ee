-- A lost sale in order entry, for the order's customer.
CREATE OR REPLACE FUNCTION xopsetventaperdida_02(p_idcliente text, p_cantidad numeric, p_idpresentacion integer,
                                                 p_serie text, p_idusuario text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    RETURN QUERY SELECT venta_perdida_registrar(v_usuario, false, coalesce(p_idcliente, ''), NULL, p_cantidad, p_idpresentacion,
                                                p_serie);
END $$;
