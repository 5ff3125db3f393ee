-- The payment types an order of the customer may take: those allowing no more days than its credit
-- days, by code. None for a customer that does not exist.
CREATE OR REPLACE FUNCTION xopgetpedidos_tp(p_idcliente text)
RETURNS TABLE ("IDTIPOPAGO" integer, "DESCRIPCION" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT t.idtipopago::integer, t.descripcion
      FROM tipo_pago t JOIN clientes c ON c.idcliente = p_idcliente AND t.dias <= c.dias
     ORDER BY t.idtipopago;
END $$;
