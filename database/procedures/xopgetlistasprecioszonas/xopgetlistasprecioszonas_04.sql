-- The order series a price region prices.
CREATE OR REPLACE FUNCTION xopgetlistasprecioszonas_04(p_idzona integer)
RETURNS TABLE ("IdTabla" integer, "Serie" text, "Descripcion" text, "IdUsuario" text, "Fecha" timestamp)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT z.idtabla, z.serie, s.descripcion, z.idusuario, z.fecha
      FROM zonas_series z JOIN series_pedidos s ON s.serie = z.serie
     WHERE z.idzona = p_idzona
     ORDER BY z.serie;
END $$;
