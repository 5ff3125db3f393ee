-- Run by the loader after database/functions and database/procedures, in the same transaction: what no
-- file made again (or declared, for a trigger) is gone from the files, so it goes from the database too.
-- A trigger simply goes; a function kept by code-before.sql because a table uses it goes once nothing
-- uses it any more, and stops the load while something still does (a column default, a check or an
-- index that must change first, with a schema migration). Two functions of one name stop the load as
-- well: an overload is a changed signature that left its old one behind.
DO $$
DECLARE
    r record;
    v_en_uso text;
    v_dobles text;
BEGIN
    FOR r IN SELECT t.tgname, t.tgrelid::regclass AS tabla
               FROM pg_trigger t JOIN pg_class c ON c.oid = t.tgrelid JOIN pg_namespace n ON n.oid = c.relnamespace
              WHERE n.nspname IN ('public', 'sistema_xop', 'imagenes') AND NOT t.tgisinternal
                AND NOT EXISTS (SELECT 1 FROM carga_disparadores d WHERE d.tabla = t.tgrelid AND d.nombre = t.tgname)
    LOOP
        EXECUTE format('DROP TRIGGER %I ON %s', r.tgname, r.tabla);
    END LOOP;

    FOR r IN SELECT p.oid, p.oid::regprocedure AS firma FROM pg_proc p JOIN carga_rutinas c ON c.oid = p.oid
              WHERE p.xmin <> pg_current_xact_id()::xid
    LOOP
        SELECT string_agg(pg_describe_object(d.classid, d.objid, d.objsubid), ', ') INTO v_en_uso
          FROM pg_depend d WHERE d.refclassid = 'pg_proc'::regclass AND d.refobjid = r.oid AND d.deptype IN ('n', 'a');
        IF v_en_uso IS NOT NULL THEN
            RAISE EXCEPTION 'no file makes % any more, but % still uses it', r.firma, v_en_uso
                USING HINT = 'change what uses it with a schema migration first';
        END IF;
        EXECUTE format('DROP ROUTINE %s', r.firma);
    END LOOP;

    SELECT string_agg(DISTINCT n.nspname || '.' || p.proname, ', ') INTO v_dobles
      FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
     WHERE n.nspname IN ('public', 'sistema_xop', 'imagenes')
       AND NOT EXISTS (SELECT 1 FROM pg_depend e WHERE e.classid = 'pg_proc'::regclass AND e.objid = p.oid AND e.deptype = 'e')
       AND EXISTS (SELECT 1 FROM pg_proc q WHERE q.pronamespace = p.pronamespace AND q.proname = p.proname AND q.oid <> p.oid);
    IF v_dobles IS NOT NULL THEN
        RAISE EXCEPTION 'more than one function named %', v_dobles
            USING HINT = 'a file changed a signature: give each function one signature';
    END IF;
END $$;
