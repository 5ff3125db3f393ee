-- The signed invalidation event of a document and the moment of its attempt.
CREATE OR REPLACE FUNCTION xopgetfesalvador_23(p_serie text, p_numero integer, p_tipodte text)
RETURNS TABLE ("JSonAnulaFirmado" text, "Fecha" timestamp)
LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT d.jsonanulafirmado, d.fechaanulacion FROM fesv_documentos d
    WHERE d.tipodte = fesv_tipo(p_serie, p_numero, p_tipodte) AND d.serie = coalesce(p_serie, '') AND d.numero = p_numero
$$;
