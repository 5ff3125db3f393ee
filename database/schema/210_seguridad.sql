-- Who is calling, and what nobody may change.
--
-- The workstations share one database login, which may only call the procedures. The user behind a
-- call is the session the login procedure (xopGetUsuarios '03') issued: the client states its key on
-- every connection (moravel.sesion) and each procedure asks sesion_usuario() who that is.
--
-- Every refusal here keeps RAISE's own code (P0001), the one the program shows as it is: any other
-- code is shown as a server failure, under "El servidor de base de datos no pudo completar la operacion".

-- A session: only the SHA-256 of its key is kept; the client holds the key in memory.
CREATE TABLE sesiones (
    idsesion    bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    clave       bytea NOT NULL UNIQUE,
    idusuario   text NOT NULL REFERENCES usuarios ON UPDATE CASCADE ON DELETE CASCADE,
    equipo      text,                                   -- the workstation's address
    modulo      text,
    inicio      timestamp NOT NULL DEFAULT localtimestamp,
    actividad   timestamp NOT NULL DEFAULT localtimestamp,   -- last call, to the minute
    fin         timestamp                               -- ended by the program's exit
);
CREATE INDEX sesiones_actividad ON sesiones (actividad);

-- Consecutive failed logins per login id as typed (known or not), and the delay the last attempt
-- waited before its check, in seconds.
CREATE TABLE ingresos_fallidos (
    idusuario   text PRIMARY KEY,
    fallos      integer NOT NULL DEFAULT 0 CHECK (fallos >= 0),
    espera      numeric(4,1) NOT NULL DEFAULT 0,
    fecha       timestamp NOT NULL DEFAULT localtimestamp
);
