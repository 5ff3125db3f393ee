-- The line limit of an order series.
CREATE OR REPLACE FUNCTION xopgetpedidos_o(p_serie text)
RETURNS TABLE ("LINEAS" integer) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT s.lineas FROM series_pedidos s WHERE s.serie = p_serie;
END $$;
