-- The families a price region raises, with the increment as a fraction (0.05 for 5 %).
CREATE OR REPLACE FUNCTION xopgetlistasprecioszonas_03(p_idzona integer)
RETURNS TABLE ("IdTabla" integer, "IdFamilia" integer, "Descripcion" text, "Incremento" numeric, "IdUsuario" text,
               "Fecha" timestamp)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT z.idtabla, z.idfamilia, f.descripcion, z.incremento, z.idusuario, z.fecha
      FROM zonas_familias z JOIN familias f ON f.idfamilia = z.idfamilia
     WHERE z.idzona = p_idzona
     ORDER BY z.idfamilia;
END $$;
