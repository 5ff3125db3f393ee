-- The active price regions a quotation may choose from (none chosen is 0).
CREATE OR REPLACE FUNCTION xopgetlistasprecioszonas_05()
RETURNS TABLE ("IdZona" integer, "NombreZona" text)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT z.idzona, z.nombrezona FROM zonas z
     WHERE z.idzona <> 0 AND z.estado = 'A'
     ORDER BY z.nombrezona;
END $$;
