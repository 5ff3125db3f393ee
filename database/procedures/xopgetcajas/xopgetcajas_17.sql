-- The header of a cash receipt: its customer as the first invoice it paid was issued to (the customer
-- record when it paid none), the series printed for its transaction and the amount received.
CREATE OR REPLACE FUNCTION xopgetcajas_17(p_cctran text, p_ccnum integer)
RETURNS TABLE ("Nit" text, "Cliente" text, "Nombre" text, "Direccion" text, "Serie" text, "Valor" numeric)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT coalesce(f.tnit, c.nit, ''), coalesce(r.idcliente, f.idcliente, ''), coalesce(f.tnombre, c.nombre, ''),
           coalesce(f.tdireccion, c.direccion, ''), coalesce(nullif(btrim(t.serie), ''), r.cctran), r.valor
      FROM recibos_caja r
      JOIN sistema_xop.cxc_transacciones t ON t.codigo = r.cctran
      LEFT JOIN clientes c ON c.idcliente = r.idcliente
      LEFT JOIN LATERAL (SELECT e.tnit, e.idcliente, e.tnombre, e.tdireccion
                           FROM recibos_caja_documentos d
                           JOIN facturas_enc e ON e.serie = d.serie_f AND e.numero = d.numero_f
                          WHERE d.cctran = r.cctran AND d.ccnum = r.ccnum
                          ORDER BY d.serie_f, d.numero_f LIMIT 1) f ON true
     WHERE r.cctran = p_cctran AND r.ccnum = p_ccnum;
END $$;
