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
