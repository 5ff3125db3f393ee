-- The customers a special list reaches, one text per row, for the list report's second section.
CREATE OR REPLACE FUNCTION xopgetlistasprecios_03(p_idlistaprecios integer)
RETURNS TABLE ("Bodega" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT c.idcliente || ' - ' || c.nombre
      FROM listas_precios_clientes lc JOIN clientes c ON c.idcliente = lc.idcliente
     WHERE lc.idlistaprecios = p_idlistaprecios
     ORDER BY c.nombre, c.idcliente;
END $$;
