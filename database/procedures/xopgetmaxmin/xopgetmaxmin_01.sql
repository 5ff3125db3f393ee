-- The minimums and maximums of an agency, by article.
CREATE OR REPLACE FUNCTION xopgetmaxmin_01(p_idagencia integer)
RETURNS TABLE ("IdPresentacion" integer, "IdArticulo" text, "Descripcion" text, "Presentacion" text, "Proveedor" text,
               "Minimo" numeric, "Maximo" numeric, "IdUsuario" text, "Fecha" timestamp) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT m.idpresentacion, a.idarticulo, a.descripcion, p.presentacion, a.proveedor, m.minimo, m.maximo, m.idusuario, m.fecha
    FROM ventasagencias_maxmin m
    JOIN presentaciones p ON p.idpresentacion = m.idpresentacion
    JOIN articulos a ON a.idarticulo = p.idarticulo
    WHERE m.idagencia = p_idagencia
    ORDER BY a.descripcion, m.idpresentacion;
END $$;
