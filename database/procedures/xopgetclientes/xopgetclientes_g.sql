-- A new counter-customer number. Each call takes its own, so two counters never propose the same
-- one; a number proposed and not used stays a gap.
CREATE OR REPLACE FUNCTION xopgetclientes_g()
RETURNS TABLE ("CORRELATIVO" integer) LANGUAGE plpgsql AS $$
DECLARE
    v integer;
BEGIN
    PERFORM sesion_usuario();
    LOOP
        v := nextval('clientes_mostrador_correlativo');
        EXIT WHEN NOT EXISTS (SELECT 1 FROM clientes c WHERE c.tcliente = v);
    END LOOP;
    RETURN QUERY SELECT v;
END $$;
