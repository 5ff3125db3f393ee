-- The currencies an order of the series may be in, its default first.
CREATE OR REPLACE FUNCTION xopgetmonedas_12(p_serie text)
RETURNS TABLE ("IDMONEDA" text, "DESCRIPCION" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT m.idmoneda, m.descripcion FROM monedas_serie_pedido(p_serie) m;
END $$;
