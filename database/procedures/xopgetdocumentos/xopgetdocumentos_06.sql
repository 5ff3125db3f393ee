CREATE OR REPLACE FUNCTION xopgetdocumentos_06(p_iddocumento integer)
RETURNS TABLE ("IdTipoDocumento" integer, "TipoDocumento" text, "IdTipoArticulo" integer, "TipoArticulo" text,
               "IdProveedor" text, "Proveedor" text, "Descripcion" text, "IdUsuarioCrea" text, "FechaCrea" timestamp,
               "IdUsuarioModifica" text, "FechaModifica" timestamp, "Vence" date, "Notas" text)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    WITH d AS (
        SELECT l.idtipodocumento, l.idtipoarticulo, l.idproveedor, l.descripcion, l.idusuario, l.fecha,
               l.idusuariomodifica, l.fechamodifica, l.vence, l.notas
        FROM lotes_documentos l WHERE l.iddocumento = p_iddocumento
        UNION ALL
        SELECT a.idtipodocumento, a.idtipoarticulo, a.idproveedor, a.descripcion, a.idusuario, a.fecha,
               a.idusuariomodifica, a.fechamodifica, a.vence, a.notas
        FROM articulos_documentos a WHERE a.iddocumento = p_iddocumento)
    SELECT d.idtipodocumento, t.tipodocumento::text, d.idtipoarticulo, ta.tipoarticulo, d.idproveedor, p.nombre,
           d.descripcion, d.idusuario, d.fecha, d.idusuariomodifica, d.fechamodifica, d.vence, d.notas
    FROM d
    LEFT JOIN documentos_tipos t ON t.idtipodocumento = d.idtipodocumento
    LEFT JOIN documentos_tipos_articulo ta ON ta.idtipoarticulo = d.idtipoarticulo
    LEFT JOIN proveedores p ON p.idproveedor = d.idproveedor
    LIMIT 1;
END $$;
