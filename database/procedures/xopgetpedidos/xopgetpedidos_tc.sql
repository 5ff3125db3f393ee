-- The order form's Incoterms, by their initials.
CREATE OR REPLACE FUNCTION xopgetpedidos_tc()
RETURNS TABLE ("IDTC" integer, "INICIALES" text, "DESCRIPCION" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT t.idtc, t.iniciales, t.descripcion FROM tc_compra t ORDER BY t.iniciales, t.idtc;
END $$;
