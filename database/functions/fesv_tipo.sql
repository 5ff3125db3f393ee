-- The type of the document a key names: the type given, or for an empty type the sales document
-- (invoice, tax-credit invoice, export invoice or delivery note) of that series and number.
CREATE OR REPLACE FUNCTION fesv_tipo(p_serie text, p_numero integer, p_tipodte text) RETURNS text LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN coalesce(btrim(p_tipodte), '') <> '' THEN btrim(p_tipodte) ELSE
        coalesce((SELECT d.tipodte FROM fesv_documentos d
                   WHERE d.serie = coalesce(p_serie, '') AND d.numero = p_numero AND d.tipodte IN ('01', '03', '04', '11')
                   ORDER BY d.fecha DESC LIMIT 1),
                 (SELECT s.fesvtipodte FROM facturas_enc f JOIN series_facturas s ON s.serie = f.serie
                   WHERE f.serie = p_serie AND f.numero = p_numero), '')
    END
$$;
