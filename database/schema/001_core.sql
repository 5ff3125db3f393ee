-- The three catalogs of the original are schemas of one database, so statements can join across them.
CREATE EXTENSION IF NOT EXISTS pgcrypto;
CREATE SCHEMA IF NOT EXISTS sistema_xop;
CREATE SCHEMA IF NOT EXISTS imagenes;

-- The original statements say GetDate(); keep the name so their texts read the same.
CREATE OR REPLACE FUNCTION getdate() RETURNS timestamp LANGUAGE sql STABLE AS $$ SELECT localtimestamp $$;

-- One row of company settings.
CREATE TABLE sysdata (
    id                  smallint PRIMARY KEY DEFAULT 1 CHECK (id = 1),
    idcliente           integer,                  -- installation number
    idagencia           text,                     -- country code: gt, hn, sv, cr
    nomcorp             text NOT NULL,
    eservicio           text NOT NULL DEFAULT '',
    iva                 numeric(7,4) NOT NULL,
    moneda_venta        text NOT NULL,
    logo_index          integer NOT NULL DEFAULT 1,
    logo                bytea,
    dir1                text,
    dir2                text,
    tel                 text,
    fax                 text,
    web                 text,
    idcentral           text,
    xhttp               text,
    xftp                text,
    contaformatocuentas text,
    fmode               text,
    mail                text,
    nit                 text,
    concentral          text,
    kqver               text                      -- newest client version the company runs
);

-- Feature switches and settings, key -> text.
CREATE TABLE parametros (
    parametro   text PRIMARY KEY,
    valor       text,
    descripcion text
);

-- Users: the password is a salted hash of the lower-cased password the login box sends.
CREATE TABLE usuarios (
    idusuario       text PRIMARY KEY CHECK (idusuario = lower(idusuario) AND idusuario <> ''),
    nombre          text NOT NULL,
    clave           text NOT NULL,
    activo          boolean NOT NULL DEFAULT true,
    resetpassword   boolean NOT NULL DEFAULT false,
    email           text,
    lastlogin       timestamp,
    idusuariocrea   text,
    fechacrea       timestamp NOT NULL DEFAULT localtimestamp,
    idusuariomodifica text,
    fechamodifica   timestamp
);

-- Hash a password as the users table keeps it: bcrypt at the cost below. A hash of a lower cost is
-- replaced at the user's next right login.
CREATE OR REPLACE FUNCTION costo_hash_clave() RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT 11 $$;

CREATE OR REPLACE FUNCTION hash_clave(p_clave text) RETURNS text LANGUAGE sql VOLATILE AS
$$ SELECT crypt(lower(p_clave), gen_salt('bf', costo_hash_clave())) $$;

-- The bcrypt cost a stored hash was made with (0 for anything else).
CREATE OR REPLACE FUNCTION costo_clave(p_hash text) RETURNS integer LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN p_hash ~ '^\$2[abxy]?\$[0-9]{2}\$' THEN substr(p_hash, strpos(substr(p_hash, 2), '$') + 2, 2)::integer ELSE 0 END
$$;

CREATE OR REPLACE FUNCTION clave_valida(p_hash text, p_clave text) RETURNS boolean LANGUAGE sql STABLE AS
$$ SELECT p_hash IS NOT NULL AND p_hash = crypt(lower(coalesce(p_clave, '')), p_hash) $$;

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
