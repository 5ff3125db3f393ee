-- Guatemala FEL: the issuer's standing phrases, the certified XML kept with its document, and the
-- claim a session holds on a document while it certifies it.

-- "scenario,type[,resolution,date]" in the order the documents list them.
CREATE TABLE fel_frases (
    orden  integer PRIMARY KEY,
    valor  text NOT NULL CHECK (valor ~ '^[^,]+,[^,]+')
);

ALTER TABLE facturas_enc ADD COLUMN xmlcertificado text;          -- as the certifier returned it, Base64
ALTER TABLE ventasnotacredito ADD COLUMN xmlcertificado text;

-- One certification in flight per document: the state read claims the document for its session until
-- the outcome is stored or the claim runs out, so a second workstation sends nothing meanwhile.
CREATE TABLE fel_reservas (
    tipodoc  text NOT NULL CHECK (tipodoc IN ('FAC', 'NCDA', 'FESP')),
    serie    text NOT NULL DEFAULT '',
    numero   integer NOT NULL,
    sesion   text NOT NULL,
    hasta    timestamptz NOT NULL,
    PRIMARY KEY (tipodoc, serie, numero)
);
