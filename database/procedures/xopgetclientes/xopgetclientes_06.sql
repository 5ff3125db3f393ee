-- Identity document types of electronic documents.
CREATE OR REPLACE FUNCTION xopgetclientes_06(p_consulta text DEFAULT NULL)
RETURNS TABLE ("FEIdTipoDocumento" text, "FETipoDocumento" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT t.idtipodocumento, t.tipodocumento
    FROM fe_tipos_documento t
    WHERE coincide(t.idtipodocumento, p_consulta) OR coincide(t.tipodocumento, p_consulta)
    ORDER BY t.idtipodocumento
$$;
