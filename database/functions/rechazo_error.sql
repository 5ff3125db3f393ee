-- How a procedure that answers ERROR and ERRDESC refuses: the number the procedure gives that refusal
-- (which number means done is each procedure's own) and the text as the program shows it.
--     RETURN QUERY SELECT * FROM rechazo_error(1, texto_sin_acceso('VM15')); RETURN;
CREATE OR REPLACE FUNCTION rechazo_error(p_error integer, p_texto text) RETURNS TABLE ("ERROR" integer, "ERRDESC" text)
LANGUAGE sql IMMUTABLE AS $$
    SELECT p_error, p_texto
$$;
