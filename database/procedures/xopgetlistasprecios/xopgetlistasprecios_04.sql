-- The customers a special list reaches, one text per customer: every active customer for a list for
-- all customers, else those bound to it.
CREATE OR REPLACE FUNCTION xopgetlistasprecios_04(p_idlistaprecios integer)
RETURNS TABLE ("Cliente" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT c.idcliente || ' - ' || c.nombre
      FROM clientes c
      JOIN listas_precios l ON l.idlistaprecios = p_idlistaprecios AND l.sistema = 0
     WHERE (l.todos = 'S' AND c.estado = 'A')
        OR (l.todos <> 'S' AND EXISTS (SELECT 1 FROM listas_precios_clientes lc
                                        WHERE lc.idlistaprecios = l.idlistaprecios AND lc.idcliente = c.idcliente))
     ORDER BY c.nombre, c.idcliente
$$;
