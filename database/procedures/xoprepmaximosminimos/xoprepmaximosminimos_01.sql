-- How many periods the suggestion would average over.
CREATE OR REPLACE FUNCTION xoprepmaximosminimos_01(p_finicial text, p_ffinal text, p_tipoperiodo text, p_idagencia integer,
                                                   p_pmaximo numeric DEFAULT 0)
RETURNS TABLE ("Periodos" integer) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT periodos_maxmin(p_finicial::date, p_ffinal::date, p_tipoperiodo);
END $$;
