-- One presentation for the minimum and maximum form, with the agency's values when it has them.
CREATE OR REPLACE FUNCTION xopgetagenciasresurtido_09(p_idpresentacion integer, p_idagencia integer)
RETURNS TABLE ("IdArticulo" text, "Articulo" text, "Presentacion" text, "Proveedor" text, "Maximo" numeric, "Minimo" numeric,
               "IdUsuario" text, "Fecha" timestamp) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT a.idarticulo, a.descripcion, p.presentacion, a.proveedor, m.maximo, m.minimo, m.idusuario, m.fecha
    FROM presentaciones p
    JOIN articulos a ON a.idarticulo = p.idarticulo
    LEFT JOIN ventasagencias_maxmin m ON m.idpresentacion = p.idpresentacion AND m.idagencia = p_idagencia
    WHERE p.idpresentacion = p_idpresentacion;
END $$;
