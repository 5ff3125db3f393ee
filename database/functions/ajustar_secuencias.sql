-- After loading rows with explicit ids: move every identity sequence past the highest id, so the
-- next row the database numbers does not collide.
CREATE OR REPLACE PROCEDURE ajustar_secuencias() LANGUAGE plpgsql AS $$
DECLARE r record; v_max bigint;
BEGIN
    FOR r IN SELECT n.nspname, c.relname, a.attname, pg_get_serial_sequence(format('%I.%I', n.nspname, c.relname), a.attname) AS seq
               FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid JOIN pg_namespace n ON n.oid = c.relnamespace
              WHERE a.attidentity <> '' AND n.nspname IN ('public', 'sistema_xop', 'imagenes') AND c.relkind = 'r'
    LOOP
        EXECUTE format('SELECT max(%I) FROM %I.%I', r.attname, r.nspname, r.relname) INTO v_max;
        IF v_max IS NOT NULL THEN PERFORM setval(r.seq, v_max); END IF;
    END LOOP;
END $$;
