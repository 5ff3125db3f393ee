-- Re-invoicing: an issued invoice replaced by a new one, with a credit note that takes the old one back.
--
-- One row per replaced invoice: its primary key makes the replacement happen once. idsesion is the
-- session that made it, so the same session sending it again (an answer lost on the way) is answered
-- the same result instead of a refusal.
CREATE TABLE refacturaciones (
    serie        text NOT NULL,
    numero       integer NOT NULL,
    serie_n      text NOT NULL,
    numero_n     integer NOT NULL,
    idncr        integer NOT NULL REFERENCES ventasnotacredito,
    motivo_a     char(1) NOT NULL CHECK (motivo_a IN ('S', 'N')),   -- change of date
    motivo_b     char(1) NOT NULL CHECK (motivo_b IN ('S', 'N')),   -- change of the customer's data
    motivo_c     char(1) NOT NULL CHECK (motivo_c IN ('S', 'N')),   -- change of prices
    obser        text NOT NULL DEFAULT '',
    idusuario    text NOT NULL,
    idsesion     bigint,
    fecha        timestamp NOT NULL DEFAULT localtimestamp,
    PRIMARY KEY (serie, numero),
    FOREIGN KEY (serie, numero) REFERENCES facturas_enc,
    -- Checked at the end of the re-invoicing, which cancels the old invoice before it stores the new one
    -- (both name the same order) and records this row in between; checked at once anywhere else.
    CONSTRAINT refacturaciones_nueva FOREIGN KEY (serie_n, numero_n) REFERENCES facturas_enc DEFERRABLE INITIALLY IMMEDIATE,
    UNIQUE (serie_n, numero_n)
);

-- New prices typed while a re-invoicing is prepared. They belong to the session that typed them and
-- touch no invoice until that session confirms; leaving the re-invoicing throws them away.
CREATE TABLE refacturaciones_precios (
    idsesion   bigint NOT NULL,
    -- No foreign key: the invoice lines' table stays one that only its seal refuses to empty.
    idtabla    bigint NOT NULL,
    precio     numeric(18,6) NOT NULL CHECK (precio >= 0),
    fecha      timestamp NOT NULL DEFAULT localtimestamp,
    PRIMARY KEY (idsesion, idtabla)
);
CREATE INDEX refacturaciones_precios_linea ON refacturaciones_precios (idtabla);
