-- Unticks a warehouse for a report run.
CREATE OR REPLACE FUNCTION xopsetbodegas_g(p_idreporte text, p_idbodega text)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
BEGIN
    PERFORM sesion_usuario();
    DELETE FROM reportes_bodegas WHERE idreporte = p_idreporte AND idbodega = p_idbodega;
    RETURN QUERY SELECT ''::text;
END $$;
