-- El Salvador document types (DTE), for a choice list.
CREATE OR REPLACE FUNCTION xopgetfesalvador_4()
RETURNS TABLE ("TipoDTE" text, "Tipo" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT t.tipodte, t.tipo FROM fesv_tipos_dte t ORDER BY t.tipodte;
END $$;
