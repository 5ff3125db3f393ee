-- Certification state of a credit, debit or payment note by its id, as xopGetFel '02' answers an invoice's.
CREATE OR REPLACE FUNCTION xopgetfel_07(p_idncr integer, p_reservar integer DEFAULT 0)
RETURNS TABLE ("Existe" integer, "idFel" text, "Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario();
    n record;
BEGIN
    SELECT v.estadofel, v.idfel, v.serie_f INTO n FROM ventasnotacredito v WHERE v.idncr = p_idncr FOR UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT 0, ''::text, ('La nota ' || p_idncr || ' no existe')::text;
        RETURN;
    END IF;
    IF p_reservar = 2 OR (p_reservar = 1 AND n.estadofel NOT IN (1, 2)) THEN
        RETURN QUERY SELECT n.estadofel::integer, n.idfel,
                            coalesce(nullif(edoc_derecho(v_usuario, 'nota', n.serie_f), ''), fel_reservar('NCDA', '', p_idncr));
        RETURN;
    END IF;
    RETURN QUERY SELECT n.estadofel::integer, n.idfel, ''::text;
END $$;
