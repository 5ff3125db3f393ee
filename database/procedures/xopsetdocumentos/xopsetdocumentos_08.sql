CREATE OR REPLACE FUNCTION xopsetdocumentos_08(p_iddocumento integer)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
BEGIN
    RETURN QUERY SELECT * FROM documento_predeterminado(p_iddocumento, 0);
END $$;
