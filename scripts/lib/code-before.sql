-- Run by the loader at the start of the transaction that applies database/functions and database/procedures:
-- every function, procedure and view of the company's schemas goes, so that each file makes its object
-- anew and a function whose file is gone, or whose signature changed, leaves nothing behind.
--
-- What a table holds on to stays: a function that a trigger, a column default, a check or an index uses
-- is kept and replaced in place by its file's CREATE OR REPLACE (a trigger's function, above all: dropping
-- it would drop its triggers and lock their tables). Nothing is dropped by cascade that a file does not make
-- again; anything else in the way stops the load. code-after.sql then removes what no file made again.
-- A trigger is declared with pg_temp.disparador() below, which leaves an unchanged trigger alone: replacing
-- it would lock its table against writes until the load commits.

-- Catalog queries over small temporary tables: compiling them (JIT, for their unanalyzed estimates) took
-- longer than the whole load.
SET LOCAL jit = off;

CREATE TEMP TABLE carga_rutinas ON COMMIT DROP AS
SELECT p.oid, p.oid::regprocedure AS firma
  FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
 WHERE n.nspname IN ('public', 'sistema_xop', 'imagenes') AND p.proowner = current_user::regrole
   -- An extension's functions are its own; the test fixtures' test_* functions are made once by their data.
   AND NOT EXISTS (SELECT 1 FROM pg_depend e WHERE e.classid = 'pg_proc'::regclass AND e.objid = p.oid AND e.deptype = 'e')
   AND p.proname NOT LIKE 'test\_%';

CREATE TEMP TABLE carga_vistas ON COMMIT DROP AS
SELECT c.oid, c.oid::regclass AS nombre
  FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
 WHERE n.nspname IN ('public', 'sistema_xop', 'imagenes') AND c.relkind = 'v' AND c.relowner = current_user::regrole
   AND NOT EXISTS (SELECT 1 FROM pg_depend e WHERE e.classid = 'pg_class'::regclass AND e.objid = c.oid AND e.deptype = 'e');

-- Functions something other than a function or one of the views above depends on.
CREATE TEMP TABLE carga_fijas ON COMMIT DROP AS
SELECT DISTINCT r.oid
  FROM carga_rutinas r JOIN pg_depend d ON d.refclassid = 'pg_proc'::regclass AND d.refobjid = r.oid AND d.deptype IN ('n', 'a')
 WHERE d.classid <> 'pg_proc'::regclass
   AND NOT (d.classid = 'pg_rewrite'::regclass
            AND EXISTS (SELECT 1 FROM pg_rewrite w JOIN carga_vistas v ON v.oid = w.ev_class WHERE w.oid = d.objid));

DO $$
DECLARE
    v_ajeno text;
    v_sentencia text;
BEGIN
    -- Everything the drop would take with it: the views, their rules and row types, and functions.
    WITH RECURSIVE objetos(classid, objid) AS (
        SELECT 'pg_class'::regclass::oid, v.oid FROM carga_vistas v
        UNION
        SELECT 'pg_proc'::regclass::oid, r.oid FROM carga_rutinas r WHERE r.oid NOT IN (SELECT oid FROM carga_fijas)
        UNION
        SELECT d.classid, d.objid FROM objetos o
          JOIN pg_depend d ON d.refclassid = o.classid AND d.refobjid = o.objid AND d.deptype IN ('n', 'a', 'i')
    )
    SELECT string_agg(pg_describe_object(o.classid, o.objid, 0), ', ') INTO v_ajeno
      FROM objetos o
     WHERE NOT (o.classid = 'pg_class'::regclass AND o.objid IN (SELECT oid FROM carga_vistas))
       AND NOT (o.classid = 'pg_rewrite'::regclass AND EXISTS (SELECT 1 FROM pg_rewrite w JOIN carga_vistas v ON v.oid = w.ev_class WHERE w.oid = o.objid))
       AND NOT (o.classid = 'pg_type'::regclass
                AND EXISTS (SELECT 1 FROM pg_type t LEFT JOIN pg_type e ON e.oid = t.typelem
                             WHERE t.oid = o.objid AND coalesce(nullif(t.typrelid, 0), e.typrelid) IN (SELECT oid FROM carga_vistas)))
       AND NOT (o.classid = 'pg_proc'::regclass AND o.objid IN (SELECT oid FROM carga_rutinas) AND o.objid NOT IN (SELECT oid FROM carga_fijas));
    IF v_ajeno IS NOT NULL THEN
        RAISE EXCEPTION 'the load would drop %, which no file of database/functions or database/procedures makes again', v_ajeno
            USING HINT = 'change it with a schema migration first';
    END IF;
    SELECT 'DROP VIEW ' || string_agg(nombre::text, ', ') || ' CASCADE' INTO v_sentencia FROM carga_vistas;
    IF v_sentencia IS NOT NULL THEN EXECUTE v_sentencia; END IF;
    -- (A function of a view's row type went with its view.)
    SELECT 'DROP ROUTINE ' || string_agg(r.firma::text, ', ') || ' CASCADE' INTO v_sentencia
      FROM carga_rutinas r JOIN pg_proc p ON p.oid = r.oid WHERE r.oid NOT IN (SELECT oid FROM carga_fijas);
    IF v_sentencia IS NOT NULL THEN EXECUTE v_sentencia; END IF;
END $$;

-- The triggers the files declare, by table and name; code-after.sql drops the others.
CREATE TEMP TABLE carga_disparadores (tabla regclass, nombre name) ON COMMIT DROP;

-- pg_temp.disparador('facturas_enc_sello', 'BEFORE UPDATE ... ON facturas_enc ... EXECUTE FUNCTION ...'):
-- a trigger as CREATE OR REPLACE TRIGGER <name> <definition> makes it, made only when it is not there as
-- the same text made it last (kept in the trigger's comment) and enabled.
CREATE FUNCTION pg_temp.disparador(p_nombre name, p_definicion text) RETURNS void LANGUAGE plpgsql AS $$
DECLARE
    v_tabla regclass := substring(p_definicion FROM '\mON\s+([a-z_0-9.]+)')::regclass;
    v_huella text := 'declared by database/functions, ' || md5(p_definicion);
BEGIN
    INSERT INTO carga_disparadores VALUES (v_tabla, p_nombre);
    IF NOT EXISTS (SELECT 1 FROM pg_trigger t WHERE t.tgrelid = v_tabla AND t.tgname = p_nombre AND t.tgenabled = 'O'
                      AND obj_description(t.oid, 'pg_trigger') = v_huella) THEN
        EXECUTE format('CREATE OR REPLACE TRIGGER %I %s', p_nombre, p_definicion);
        EXECUTE format('COMMENT ON TRIGGER %I ON %s IS %L', p_nombre, v_tabla, v_huella);
    END IF;
END $$;
