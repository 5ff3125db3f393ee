-- What a reprint reads of an invoice: the format it was issued under, its dates, total and currency,
-- who issued it and its state. No row when there is no such invoice.
CREATE OR REPLACE FUNCTION xopgetfacturas_11(p_serie text, p_numero integer)
RETURNS TABLE ("Formato" integer, "Fecha" timestamp, "Vence" date, "Signo" text, "Total" numeric, "Descripcion" text,
               "Usuario" text, "Estado" text)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT coalesce(f.formato, s.formato), f.fecha, f.vence, m.simbolo, f.total, m.descripcion, f.idusuario, f.estado::text
      FROM facturas_enc f
      JOIN series_facturas s ON s.serie = f.serie
      JOIN monedas m ON m.idmoneda = f.idmoneda
     WHERE f.serie = p_serie AND f.numero = p_numero;
END $$;
