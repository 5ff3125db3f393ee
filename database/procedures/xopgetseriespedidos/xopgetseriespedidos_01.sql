-- The order series, found by series or description (the list window sends "%" + text + "%").
CREATE OR REPLACE FUNCTION xopgetseriespedidos_01(p_consulta text DEFAULT '')
RETURNS TABLE ("Serie" text, "Descripcion" text, "Tipo" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT s.serie, s.descripcion, s.tipo FROM series_pedidos s
    WHERE coincide(s.serie, p_consulta) OR coincide(s.descripcion, p_consulta)
    ORDER BY s.serie;
END $$;
