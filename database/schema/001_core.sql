-- The three catalogs of the original are schemas of one database, so statements can join across them.
CREATE EXTENSION IF NOT EXISTS pgcrypto;
CREATE SCHEMA IF NOT EXISTS sistema_xop;
CREATE SCHEMA IF NOT EXISTS imagenes;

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
