-- Every price region (region 0, every region, is none of them).
CREATE OR REPLACE FUNCTION xopgetlistasprecioszonas_01()
RETURNS TABLE ("IdZona" integer, "CodigoZona" text, "NombreZona" text, "Descripcion" text, "Estado" text)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT z.idzona, z.codigozona, z.nombrezona, z.descripcion, z.estado::text FROM zonas z
     WHERE z.idzona <> 0
     ORDER BY z.idzona;
END $$;
