-- How a procedure whose answer is the one column "Error" ('' when done) refuses: the text as the
-- program shows it.
--     RETURN QUERY SELECT * FROM rechazo('EL CLIENTE NO EXISTE'); RETURN;
-- A procedure that answers ERROR and ERRDESC refuses with rechazo_error(); one with an answer of its own
-- shape has its own rechazo_<...>() beside it (rechazo_factura, rechazo_refactura).
CREATE OR REPLACE FUNCTION rechazo(p_texto text) RETURNS TABLE ("Error" text) LANGUAGE sql IMMUTABLE AS $$
    SELECT p_texto
$$;
