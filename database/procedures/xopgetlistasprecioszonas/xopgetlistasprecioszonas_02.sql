-- One price region with who created and last changed it.
CREATE OR REPLACE FUNCTION xopgetlistasprecioszonas_02(p_idzona integer)
RETURNS TABLE ("CodigoZona" text, "NombreZona" text, "Descripcion" text, "Estado" text, "IdUsuarioCrea" text,
               "FechaCrea" timestamp, "IdUsuarioModifica" text, "FechaModifica" timestamp)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT z.codigozona, z.nombrezona, z.descripcion, z.estado::text, z.idusuariocrea, z.fechacrea, z.idusuariomodifica,
           z.fechamodifica
      FROM zonas z
     WHERE z.idzona = p_idzona AND z.idzona <> 0;
END $$;
