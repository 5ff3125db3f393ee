-- The articles a customer can buy: the authorized lines of the active special lists
-- for every customer or bound to it.
CREATE OR REPLACE FUNCTION xopgetinfo_a(p_idcliente text)
RETURNS TABLE ("IDARTICULO" text, "DESCRIPCION" text) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_cliente text := cliente_info(sesion_usuario(), p_idcliente);
BEGIN
    RETURN QUERY
    SELECT DISTINCT a.idarticulo, a.descripcion
      FROM listas_precios l
      JOIN listas_precios_det d ON d.idlistaprecios = l.idlistaprecios AND d.estado = 'A'
      JOIN presentaciones p ON p.idpresentacion = d.idpresentacion AND p.estado = 'A'
      JOIN articulos a ON a.idarticulo = p.idarticulo AND NOT a.descontinuado
     WHERE l.sistema = 0 AND l.estado = 'A' AND l.online = 0
       AND (l.todos = 'S' OR EXISTS (SELECT 1 FROM listas_precios_clientes c WHERE c.idlistaprecios = l.idlistaprecios AND c.idcliente = v_cliente))
     ORDER BY a.descripcion, a.idarticulo;
END $$;
