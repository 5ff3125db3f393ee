-- The destination warehouses of an intercompany customer, by name.
CREATE OR REPLACE FUNCTION xopgetpedidos_bi(p_idcliente text)
RETURNS TABLE ("IDBODEGA" text, "NOMBRE" text, "BODEGA" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT b.idbodega, b.nombre, b.idbodega || ' - ' || b.nombre
      FROM bodegasic b WHERE b.idcliente = p_idcliente ORDER BY b.nombre, b.idbodega;
END $$;
