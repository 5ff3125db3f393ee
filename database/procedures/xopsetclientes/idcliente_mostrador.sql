-- The customer code of a counter customer: 'M' and its number, six digits at least.
CREATE OR REPLACE FUNCTION idcliente_mostrador(p_tcliente integer) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT 'M' || CASE WHEN length(p_tcliente::text) < 6 THEN lpad(p_tcliente::text, 6, '0') ELSE p_tcliente::text END
$$;
