-- The documents attached to an order (the customer's purchase orders), in upload order.
CREATE OR REPLACE FUNCTION xopgetpedidos_06(p_serie text, p_numero integer)
RETURNS TABLE ("IdTabla" integer, "Descripcion" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT d.idtabla, d.descripcion FROM pedidos_documentos d
    WHERE d.serie = p_serie AND d.numero = p_numero
    ORDER BY d.idtabla;
END $$;
