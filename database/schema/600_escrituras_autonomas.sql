-- Writes that must outlive the caller's transaction (a failed login, a session found expired, a
-- refused certifier outcome) go through a connection of their own back to this database: the caller
-- cannot roll them back. The loader keeps here the role that connection logs in as and its password
-- (scripts/lib/pg.sh, mv_autonomia); only the owner reads this table.
CREATE TABLE autonomia (
    uno     boolean PRIMARY KEY DEFAULT true CHECK (uno),
    rol     text NOT NULL,
    clave   text NOT NULL,
    host    text NOT NULL DEFAULT '127.0.0.1'
);

-- A login id's attempts are queued in time rather than by a lock the caller's transaction could hold:
-- each takes the next moment it may start (siguiente moves by the wait it was given).
ALTER TABLE ingresos_fallidos ADD COLUMN siguiente timestamptz NOT NULL DEFAULT now();
