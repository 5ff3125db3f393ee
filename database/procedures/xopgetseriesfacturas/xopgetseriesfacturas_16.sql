-- Error 1 marks an order series whose orders are exported (no tax, in dollars); 0 otherwise.
CREATE OR REPLACE FUNCTION xopgetseriesfacturas_16(p_serie text)
RETURNS TABLE ("Error" integer) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT CASE WHEN serie_pedido_exportacion(p_serie) THEN 1 ELSE 0 END;
END $$;
