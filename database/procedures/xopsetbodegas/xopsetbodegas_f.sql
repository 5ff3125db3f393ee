-- Ticks a warehouse for a report run.
CREATE OR REPLACE FUNCTION xopsetbodegas_f(p_idreporte text, p_idbodega text)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
BEGIN
    PERFORM sesion_usuario();
    IF coalesce(p_idreporte, '') = '' THEN
        RETURN QUERY SELECT * FROM rechazo('REPORTE NO INDICADO');
        RETURN;
    END IF;
    PERFORM 1 FROM bodegas WHERE idbodega = p_idbodega;
    IF NOT FOUND THEN
        RETURN QUERY SELECT * FROM rechazo('LA BODEGA NO EXISTE');
        RETURN;
    END IF;
    INSERT INTO reportes_bodegas (idreporte, idbodega) VALUES (p_idreporte, p_idbodega) ON CONFLICT DO NOTHING;
    RETURN QUERY SELECT ''::text;
END $$;
