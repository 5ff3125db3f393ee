-- How xopSetRefactura 'A' refuses: ERROR and ERRDESC, without a new invoice or credit note.
CREATE OR REPLACE FUNCTION rechazo_refactura(p_error integer, p_texto text)
RETURNS TABLE ("ERROR" integer, "ERRDESC" text, "SERIE" text, "NUMERO" integer, "eNC" integer) LANGUAGE sql IMMUTABLE AS $$
    SELECT p_error, p_texto, NULL::text, NULL::integer, NULL::integer
$$;
