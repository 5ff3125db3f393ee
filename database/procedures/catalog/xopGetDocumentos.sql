-- The documents of a batch ('01') or an article ('08'), the choice lists of the detail window ('02'-'04'),
-- the types window ('05') and one document ('06').

CREATE OR REPLACE FUNCTION xopgetdocumentos_01(p_idlote integer)
RETURNS TABLE ("IdDocumento" integer, "NombreArchivo" text, "oLink" text, "Predeterminado" integer, "Proveedor" text,
               "TipoArticulo" text, "TipoDocumento" text, "Descripcion" text, "IdUSuario" text, "Fecha" timestamp,
               "Vence" date, "Notas" text)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY
    SELECT d.iddocumento, d.nombrearchivo, d.idlote::text, d.predeterminado::integer, coalesce(p.nombre, ''),
           coalesce(ta.tipoarticulo, ''), coalesce(t.tipodocumento::text, ''), d.descripcion, coalesce(d.idusuario, ''),
           d.fecha, d.vence, d.notas
    FROM lotes_documentos d
    LEFT JOIN proveedores p ON p.idproveedor = d.idproveedor
    LEFT JOIN documentos_tipos_articulo ta ON ta.idtipoarticulo = d.idtipoarticulo
    LEFT JOIN documentos_tipos t ON t.idtipodocumento = d.idtipodocumento
    WHERE d.idlote = p_idlote
    ORDER BY d.iddocumento;
END $$;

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

CREATE OR REPLACE FUNCTION xopgetdocumentos_02(p_idopciondoc integer)
RETURNS TABLE ("IdTipoDocumento" integer, "TipoDocumento" text)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT t.idtipodocumento, t.tipodocumento::text FROM documentos_tipos t
                 WHERE t.idopciondoc = p_idopciondoc ORDER BY t.tipodocumento;
END $$;

CREATE OR REPLACE FUNCTION xopgetdocumentos_05(p_idopciondoc integer)
RETURNS TABLE ("IdTipoDocumento" integer, "TipoDocumento" text)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT t.idtipodocumento, t.tipodocumento::text FROM documentos_tipos t
                 WHERE t.idopciondoc = p_idopciondoc ORDER BY t.idtipodocumento;
END $$;

CREATE OR REPLACE FUNCTION xopgetdocumentos_03(p_idlote integer, p_idopciondoc integer, p_idarticulo text)
RETURNS TABLE ("IdTipoArticulo" integer, "TipoArticulo" text)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT t.idtipoarticulo, t.tipoarticulo FROM documentos_tipos_articulo t ORDER BY t.tipoarticulo;
END $$;

CREATE OR REPLACE FUNCTION xopgetdocumentos_04(p_idlote integer, p_idopciondoc integer, p_idarticulo text)
RETURNS TABLE ("IdProveedor" text, "Proveedor" text)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT p.idproveedor, p.nombre FROM proveedores p ORDER BY p.nombre;
END $$;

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
