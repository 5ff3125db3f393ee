-- The order form's delivery types, by code.
CREATE OR REPLACE FUNCTION xopgetpedidos_te()
RETURNS TABLE ("IDTIPOENTREGA" integer, "DESCRIPCION" text, "DESPACHO" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT t.idtipoentrega, t.descripcion, t.despacho FROM tipo_entrega t ORDER BY t.idtipoentrega;
END $$;
