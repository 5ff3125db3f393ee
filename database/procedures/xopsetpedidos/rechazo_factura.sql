-- How xopSetPedidos 'K' refuses: ERROR and ERRDESC, without an invoice (rechazo_error() with its two
-- columns more).
CREATE OR REPLACE FUNCTION rechazo_factura(p_error integer, p_texto text)
RETURNS TABLE ("ERROR" integer, "ERRDESC" text, "SERIE" text, "NUMERO" integer) LANGUAGE sql IMMUTABLE AS $$
    SELECT p_error, p_texto, NULL::text, NULL::integer
$$;
