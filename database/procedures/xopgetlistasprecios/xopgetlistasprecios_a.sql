-- The price lists whose description holds the filter text, with the counts of lines and authorized
-- lines of each special list (a system list's lines are never counted: it prices every presentation).
CREATE OR REPLACE FUNCTION xopgetlistasprecios_a(p_consulta text DEFAULT '')
RETURNS TABLE ("IDLISTAPRECIOS" integer, "SISTEMA" smallint, "DESCRIPCION" text, "IDMONEDA" text, "Moneda" text,
               "ESTADO" text, "Todos" text, "OnLine" smallint, "IVA" smallint, "PRET" bigint, "PREA" bigint,
               "IdUsuarioCrea" text, "FechaCrea" timestamp, "IdUsuarioModifica" text, "FechaModifica" timestamp)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT l.idlistaprecios, l.sistema, l.descripcion, l.idmoneda, m.descripcion, l.estado::text, l.todos::text,
           l.online, l.iva, coalesce(n.total, 0), coalesce(n.autorizadas, 0),
           l.idusuariocrea, l.fechacrea, l.idusuariomodifica, l.fechamodifica
      FROM listas_precios l
      JOIN monedas m ON m.idmoneda = l.idmoneda
      LEFT JOIN LATERAL (SELECT count(*) AS total, count(*) FILTER (WHERE d.estado = 'A') AS autorizadas
                           FROM listas_precios_det d
                          WHERE d.idlistaprecios = l.idlistaprecios AND l.sistema = 0) n ON true
     WHERE coincide(l.descripcion, p_consulta)
     ORDER BY l.sistema DESC, l.idlistaprecios;
END $$;
