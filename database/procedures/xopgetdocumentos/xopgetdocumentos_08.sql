CREATE OR REPLACE FUNCTION xopgetdocumentos_08(p_idarticulo text)
RETURNS TABLE ("IdDocumento" integer, "NombreArchivo" text, "oLink" text, "Predeterminado" integer, "Proveedor" text,
               "TipoArticulo" text, "TipoDocumento" text, "Descripcion" text, "IdUSuario" text, "Fecha" timestamp,
               "Vence" date, "Notas" text)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT d.iddocumento, d.nombrearchivo, d.olink, 0, coalesce(p.nombre, ''), coalesce(ta.tipoarticulo, ''),
           t.tipodocumento::text, d.descripcion, d.idusuario, d.fecha, d.vence, d.notas
    FROM articulos_documentos d
    LEFT JOIN proveedores p ON p.idproveedor = d.idproveedor
    LEFT JOIN documentos_tipos_articulo ta ON ta.idtipoarticulo = d.idtipoarticulo
    JOIN documentos_tipos t ON t.idtipodocumento = d.idtipodocumento
    WHERE d.idarticulo = p_idarticulo
    ORDER BY d.iddocumento;
END $$;
