-- A date the client sends as text ("yyyy-MM-dd" or "01-JAN-1901"), or the refusal "La fecha ... no es
-- valida" instead of the server's raw conversion error. Null stays Null.
CREATE OR REPLACE FUNCTION fecha_valida(p_texto text) RETURNS date LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN p_texto::date;
EXCEPTION WHEN data_exception THEN
    RAISE EXCEPTION 'La fecha % no es valida', left(p_texto, 40);
END $$;
