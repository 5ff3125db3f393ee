-- The shown photos of a presentation, in the order they were added.
CREATE OR REPLACE FUNCTION xopgetarticulosimagenes_01(p_idpresentacion integer)
RETURNS TABLE ("IdTabla" integer, "IdPresentacion" integer, "Picture" bytea, "Estado" text, "IdUsuarioCrea" text,
               "FechaCrea" timestamp) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT i.idtabla, i.idpresentacion, i.picture, i.estado::text, i.idusuariocrea, i.fechacrea
      FROM imagenes.articulosimagenes i
     WHERE i.idpresentacion = p_idpresentacion AND i.estado = 'A'
     ORDER BY i.idtabla;
END $$;
