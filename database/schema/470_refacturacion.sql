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

-- The seal, as before, with one more way to cancel a certified invoice: a re-invoicing that replaced
-- it. Its credit note of the whole total, certified after the change, takes it back at the certifier,
-- so the invoice is not voided there first.
CREATE OR REPLACE FUNCTION sello_factura() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    v_resto facturas_enc;
BEGIN
    IF TG_OP = 'DELETE' THEN
        RAISE EXCEPTION 'LA FACTURA %-% ESTA CERTIFICADA Y NO SE PUEDE ELIMINAR', OLD.serie, OLD.numero;
    END IF;
    v_resto := NEW;
    v_resto.estado := OLD.estado;
    v_resto.fechaanulacion := OLD.fechaanulacion;
    v_resto.idusuarioanula := OLD.idusuarioanula;
    v_resto.motivoanulacion := OLD.motivoanulacion;
    v_resto.estadofel := OLD.estadofel;
    v_resto.saldo := OLD.saldo;
    v_resto.enviada := OLD.enviada;
    IF v_resto IS DISTINCT FROM OLD
       OR (NEW.estadofel <> OLD.estadofel AND NEW.estadofel <> 2)
       OR (OLD.estado = 'A' AND NEW.estado <> 'A')
       OR (NEW.estado = 'A' AND OLD.estado <> 'A' AND NEW.estadofel <> 2
           AND NOT EXISTS (SELECT 1 FROM refacturaciones r WHERE r.serie = OLD.serie AND r.numero = OLD.numero)) THEN
        RAISE EXCEPTION 'LA FACTURA %-% ESTA CERTIFICADA Y NO SE PUEDE MODIFICAR', OLD.serie, OLD.numero;
    END IF;
    RETURN NEW;
END $$;
