-- The customers bound to a list, found by code or name.
CREATE OR REPLACE FUNCTION xopgetlistasprecios_g(p_consulta text DEFAULT '', p_idlistaprecios integer DEFAULT NULL)
RETURNS TABLE ("IDTABLA" integer, "IDCLIENTE" text, "NOMBRE" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT lc.idtabla, c.idcliente, c.nombre
      FROM listas_precios_clientes lc
      JOIN clientes c ON c.idcliente = lc.idcliente
     WHERE lc.idlistaprecios = p_idlistaprecios
       AND (coincide(c.idcliente, coalesce(p_consulta, '')) OR coincide(c.nombre, coalesce(p_consulta, '')))
     ORDER BY c.nombre, c.idcliente
$$;
