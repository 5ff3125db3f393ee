-- The signed document of a key: the stored signing answer, the document's date, its type and its
-- generation code.
CREATE OR REPLACE FUNCTION xopgetfesalvador_8(p_serie text, p_numero integer, p_tipodte text)
RETURNS TABLE ("JSonFirmado" text, "Fecha" timestamp, "Tipo" text, "IdDocumento" text)
LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT d.jsonfirmado, d.fecha, d.tipodte, d.iddocumento FROM fesv_documentos d
    WHERE d.tipodte = fesv_tipo(p_serie, p_numero, p_tipodte) AND d.serie = coalesce(p_serie, '') AND d.numero = p_numero
$$;
