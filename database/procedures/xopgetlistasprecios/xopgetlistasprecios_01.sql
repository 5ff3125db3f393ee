-- One list header.
CREATE OR REPLACE FUNCTION xopgetlistasprecios_01(p_idlistaprecios integer)
RETURNS TABLE ("IdListaPrecios" integer, "Sistema" smallint, "Descripcion" text, "Estado" text, "Todos" text,
               "Online" smallint, "IVA" smallint, "IdMoneda" text, "Moneda" text, "IdUsuarioCrea" text,
               "FechaCrea" timestamp, "IdUsuarioModifica" text, "FechaModifica" timestamp)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT l.idlistaprecios, l.sistema, l.descripcion, l.estado::text, l.todos::text, l.online, l.iva, l.idmoneda,
           m.descripcion, l.idusuariocrea, l.fechacrea, l.idusuariomodifica, l.fechamodifica
      FROM listas_precios l JOIN monedas m ON m.idmoneda = l.idmoneda
     WHERE l.idlistaprecios = p_idlistaprecios;
END $$;
