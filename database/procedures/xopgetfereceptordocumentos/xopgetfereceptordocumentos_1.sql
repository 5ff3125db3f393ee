-- The identity documents a receptor of an electronic invoice may present.
CREATE OR REPLACE FUNCTION xopgetfereceptordocumentos_1()
RETURNS TABLE ("FETipoDocumento" text, "FEIdTipoDocumento" text) LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT t.tipodocumento, t.idtipodocumento FROM fe_tipos_documento t ORDER BY t.idtipodocumento
$$;
