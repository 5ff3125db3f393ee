-- The articles a customer bought most, by quantity invoiced (valid invoices), the first 100.
CREATE OR REPLACE FUNCTION xopgetinfo_b(p_idcliente text, p_tcliente integer DEFAULT 0)
RETURNS TABLE ("IDARTICULO" text, "DESCRIPCION" text, "TOTAL" numeric, "MEDIDA" text) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_cliente text := cliente_info(sesion_usuario(), p_idcliente, p_tcliente);
BEGIN
    RETURN QUERY
    SELECT a.idarticulo, a.descripcion, sum(d.cantidad * p.factor), min(u.unidad)
      FROM facturas_enc f
      JOIN facturas_det d ON d.serie = f.serie AND d.numero = f.numero
      JOIN presentaciones p ON p.idpresentacion = d.idpresentacion
      JOIN articulos a ON a.idarticulo = d.idarticulo
      LEFT JOIN LATERAL (SELECT b.unidad FROM presentaciones b WHERE b.idarticulo = a.idarticulo
                          ORDER BY b.factor, b.idpresentacion LIMIT 1) u ON true
     WHERE f.idcliente = v_cliente AND f.estado = 'V'
     GROUP BY a.idarticulo, a.descripcion
     ORDER BY 3 DESC, a.idarticulo
     LIMIT 100;
END $$;
