-- How many periods the suggestion would average over.
CREATE OR REPLACE FUNCTION xoprepmaximosminimos_01(p_finicial text, p_ffinal text, p_tipoperiodo text, p_idagencia integer,
                                                   p_pmaximo numeric DEFAULT 0)
RETURNS TABLE ("Periodos" integer) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT periodos_maxmin(fecha_valida(p_finicial), fecha_valida(p_ffinal), p_tipoperiodo);
END $$;
