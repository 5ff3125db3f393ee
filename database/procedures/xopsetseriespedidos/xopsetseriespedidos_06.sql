-- A new order series. (the checks and the store are serie_pedido_grabar's)
CREATE OR REPLACE FUNCTION xopsetseriespedidos_06(
    p_descripcion text DEFAULT '', p_lineas integer DEFAULT 0, p_largo numeric DEFAULT 0, p_formato integer DEFAULT 0,
    p_tipo text DEFAULT '', p_reservas text DEFAULT 'N', p_serie text DEFAULT '', p_maxdenabled text DEFAULT 'N',
    p_maxd numeric DEFAULT 0, p_idusuario text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    RETURN QUERY SELECT serie_pedido_grabar(true, v_usuario, p_serie, p_descripcion, p_lineas, p_largo, p_formato, p_tipo,
                                            p_reservas, p_maxdenabled, p_maxd);
END $$;
