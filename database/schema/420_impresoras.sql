-- The invoice printer each workstation last printed a series on, as the cash desk records it before
-- printing a pre-printed form: the name as the workstation's settings give it, blanks and all.
CREATE TABLE impresoras_equipo (
    equipo     text NOT NULL CHECK (equipo <> ''),
    serie      text NOT NULL REFERENCES series_facturas ON DELETE CASCADE,
    impresora  text NOT NULL DEFAULT '',
    idusuario  text NOT NULL,
    fecha      timestamp NOT NULL DEFAULT localtimestamp,
    PRIMARY KEY (equipo, serie)
);
