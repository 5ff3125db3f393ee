-- The prices at which the product of one line stands in its order, one row each: two or more rows and
-- the line's delivery may not be moved (the invoice would not tell the prices apart).
CREATE OR REPLACE FUNCTION xopgetpedidos_m(p_idtabla integer)
RETURNS TABLE ("IDPRESENTACION" integer, "PRECIO_FINAL" numeric) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT DISTINCT o.idpresentacion, o.precio_final
      FROM pedidos_det d
      JOIN pedidos_det o ON o.serie = d.serie AND o.numero = d.numero AND o.idpresentacion = d.idpresentacion
     WHERE d.idtabla = p_idtabla
     ORDER BY 2;
END $$;
