-- A new lock code: a random token, 14 characters like the time stamps the counters used to send,
-- never one that holds an order or a started number now. Two counters starting in the same second
-- get different codes, and a code cannot be guessed from the clock.
CREATE OR REPLACE FUNCTION nuevo_lockcode() RETURNS text LANGUAGE plpgsql VOLATILE AS $$
DECLARE
    v text;
BEGIN
    LOOP
        v := upper(encode(gen_random_bytes(7), 'hex'));
        EXIT WHEN NOT EXISTS (SELECT 1 FROM pedidos_enc p WHERE p.lockcode = v)
              AND NOT EXISTS (SELECT 1 FROM pedidos_numeros n WHERE n.lockcode = v);
    END LOOP;
    RETURN v;
END $$;
