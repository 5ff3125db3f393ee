-- The commission rate of a seller on a sale: the customer's own rate first, else the rate for all
-- customers, valid on the sale's moment. A rate covers its last day whole (before the next day).
CREATE OR REPLACE FUNCTION tasa_comision_vendedor(p_idvendedor text, p_idcliente text, p_fecha timestamp)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_tasa numeric;
BEGIN
    SELECT t.comision INTO v_tasa
    FROM vendedores_comisiones t
    WHERE t.idvendedor = p_idvendedor
      AND (t.idcliente IS NULL OR t.idcliente = p_idcliente)
      AND p_fecha >= t.desde AND p_fecha < t.hasta + 1
    ORDER BY t.idcliente IS NULL, t.desde DESC, t.idtabla DESC
    LIMIT 1;
    RETURN v_tasa;
END $$;
